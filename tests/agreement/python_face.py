"""The Python module as a face of its own: reads inputs from standard input, one a line in
hexadecimal, and writes one answer a line: "W <words>", "B <rounded> <pieces>..." (in haléře and
pieces of each of today's denominations), or "P <problem>" for a ValueError, named from its
message.

Usage: python_face.py MODULE_FOLDER words|money|breakdown KEYWORDS_AS_JSON
"""

import json
import sys

# The denominations of today's list, in crowns, largest first.
_DENOMINATIONS = (5000, 2000, 1000, 500, 200, 100, 50, 20, 10, 5, 2, 1)

# The problems as the module's messages name them, in the programs' words.
_PROBLEMS = {
    "not a number": "not-a-number",
    "number too large": "too-large",
    "amount too large": "too-large",
    "currency does not match": "wrong-currency",
}


def _problem(error):
    message = str(error).split(": '", 1)[0]
    return "P " + _PROBLEMS.get(message, "other " + message)


def _breakdown(slovy, text):
    cash = slovy.cash_list(text, current=True)
    if cash.amount < 0:
        return "P negative"
    pieces = dict(cash.pieces)
    counts = " ".join(str(pieces.get(d, 0)) for d in _DENOMINATIONS)
    return f"B {int(cash.rounded * 100)} {counts}"


def main():
    folder, call, keywords = sys.argv[1], sys.argv[2], json.loads(sys.argv[3])
    sys.path.insert(0, folder)
    import slovy

    spell = {"words": slovy.words, "money": slovy.money}.get(call)
    out = []
    for line in sys.stdin:
        text = bytes.fromhex(line.strip())
        try:
            if spell is None:
                out.append(_breakdown(slovy, text))
            else:
                out.append("W " + spell(text, **keywords))
        except ValueError as error:
            out.append(_problem(error))
    sys.stdout.buffer.write(("\n".join(out) + "\n").encode() if out else b"")


if __name__ == "__main__":
    main()
