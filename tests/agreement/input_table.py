"""The table of inputs every face is run over: what users type as a number or an amount, in
every notation, every kind of text that is no number, and hostile strings, made from a fixed
seed each time so that a failure repeats. Each input is one line of bytes: no LF, no NUL (an
argument cannot hold one), no CR at its end (a column takes CR LF as a line end) and no Ctrl-Z
at its start (a column ends there)."""

import random

NBSP = "\u00a0"
NARROW_NBSP = "\u202f"
MINUS = "\u2212"

# Texts a user writes that stand at the edges of what the faces take.
FIXED = [
    "0", "1", "-1", "+1", MINUS + "1", "21", "1234", "1234,56", "1234.56", "1 234,56",
    "1.234.567,89", "1234,-", "1234,--", "1234.-", "1 234,50 Kč", "CZK 1234.50", "1234,-Kč",
    "Kč 5", "-5 Kč", "Kč -5", MINUS + "5", "1e3", "2.5e-1", "1e$A", ",5", ".5", "5.", "-.5",
    "999999999", "1000000000", "-999999999", "-1000000000", "999999999.9999999999",
    "999999999999", "1000000000000", "999999999999.99", "999999999999.995", "-999999999999.99",
    "999999999999999", "1000000000000000", "1e9", "1e12", "1e15", "1e17", "1e20", "1e-5",
    "0.0049", "0.005", "1.005", "2.675", "-0.4", "-0.5", "-0,49", "12 34", "1.234.56", "1,2,3",
    "Kč", "Kč.", "CZK", "- 5", "--5", "+", "-", MINUS, ",", ".", ",-", "e", "1e", "1e$",
    "abc", "12a", " ", "\t", "  5", "5  ", "\t5\t", "1" * 255, "1" * 256, "9" * 300,
    "0" * 254 + "1", " " * 254 + "7", " " * 255 + "7", "1" + " " * 255,
]

SIGNS = ["", "", "", "", "+", "-", "-", MINUS]
GROUP_MARKS = [" ", NBSP, NARROW_NBSP, "."]
CURRENCY_AFTER = [" Kč", "Kč", " Kč.", " CZK", "CZK", ",-Kč", " ,- Kč"]
CURRENCY_BEFORE = ["Kč ", "CZK ", "Kč", "CZK", "Kč. "]
BLANKS = ["", "", "", " ", "  ", "\t", " \t", NBSP]
HOSTILE = [
    "'", '"', '""', ";", ";;", "\t", "\r", "\r\r", "\x01", "\x07", "\x08", "\x1b[31m", "\x1a",
    "\x7f", "\u0080", "\u0085", "\u009b", "\u009f", "\u202e", "\u202d", "\u200b", "\ufeff",
    "\u2028", "\U0001f4b0", "%s", "%n", "\\", "$(id)", "`id`", "<b>", "&amp;", ",", ".", "e",
    "E", "$", "Kč", "K", "č", "ě", "0x1F", "∞", "NaN", "inf", "½", "٣", "１",
]
INVALID_UTF8 = [
    b"\xff", b"\x80", b"\xa0", b"\xc3", b"\xe2\x80", b"\xc0\x80", b"\xed\xa0\x80", b"\xfe",
    b"\xf8\x88\x80\x80\x80", b"\xf4\x90\x80\x80", b"\x9f", b"\xe9", b"K\x9f", b"K\x87",
]


def _digits(rng, count, leading_nonzero=True):
    text = "".join(rng.choice("0123456789") for _ in range(count))
    if leading_nonzero and count > 1:
        text = rng.choice("123456789") + text[1:]
    return text


def _whole_count(rng):
    return rng.choice([1, 1, 2, 3, 3, 4, 5, 6, 7, 8, 9, 9, 10, 11, 12, 12, 13, 13, 14, 15, 16,
                       17, 18, 20, 25, 40])


def _grouped(whole, mark):
    head = len(whole) % 3 or 3
    parts = [whole[:head]] + [whole[k:k + 3] for k in range(head, len(whole), 3)]
    return mark.join(parts)


def _near_limit(rng):
    """A number just below or at a limit of a spelling, an amount or a list."""
    power = rng.choice([9, 9, 12, 12, 15, 17])
    below = rng.random() < 0.5
    whole = "9" * power if below else "1" + "0" * power
    fraction = rng.choice(["", "", "9", "99", "994", "995", "9999999999", "5", "01"])
    return whole + ("." + fraction if fraction else "")


def _number(rng):
    """A number in one of the notations users write, now and then past a limit."""
    if rng.random() < 0.1:
        core = _near_limit(rng)
        whole, _, fraction = core.partition(".")
    else:
        whole = _digits(rng, _whole_count(rng))
        if rng.random() < 0.05:
            whole = "0" * rng.randint(1, 4) + whole
        fraction = _digits(rng, rng.choice([0, 0, 0, 1, 2, 2, 2, 3, 4, 6, 12]), False)
    style = rng.choice(["point", "comma", "grouped", "crowns", "exponent", "dos"])
    if style == "point":
        text = whole + ("." + fraction if fraction else "")
    elif style == "comma":
        text = whole + ("," + fraction if fraction else "")
    elif style == "grouped":
        mark = rng.choice(GROUP_MARKS)
        decimal = "," if mark == "." or rng.random() < 0.7 else "."
        text = _grouped(whole, mark) + (decimal + fraction if fraction else "")
    elif style == "crowns":
        mark = rng.choice(["", "", " ", "."])
        text = (_grouped(whole, mark) if mark else whole) + rng.choice([",-", ",--", ".-"])
    elif style == "exponent":
        exponent = rng.choice(["e", "E"]) + rng.choice(["", "+", "-"]) + str(rng.randint(0, 20))
        text = whole[:rng.randint(1, 4)] + ("." + fraction if fraction else "") + exponent
    else:
        text = rng.choice([whole + "e$" + rng.choice("0123456789ABCDEFabcdef"),
                           "." + (fraction or "5"), whole + ".", whole + "e" + str(rng.randint(-9, 9))])
    sign = rng.choice(SIGNS)
    where = rng.random()
    if where < 0.2:
        text = rng.choice(CURRENCY_BEFORE) + sign + text
    elif where < 0.25:
        text = sign + rng.choice(CURRENCY_BEFORE) + text
    elif where < 0.5:
        text = sign + text + rng.choice(CURRENCY_AFTER)
    else:
        text = sign + text
    return rng.choice(BLANKS) + text + rng.choice(BLANKS)


def _not_a_number(rng):
    """A text that is no number: a mark alone, digits out of place, words."""
    pieces = ["Kč", "CZK", "+", "-", MINUS, ",", ".", ",-", " ", "e", "$", "1", "12", "3", "a",
              "x", "jedna", "sto", "1.2.3", "12 34", "--", "++"]
    return "".join(rng.choice(pieces) for _ in range(rng.randint(1, 4)))


def _too_long(rng):
    """A line of more than 255 bytes, or one of about that length."""
    length = rng.choice([254, 255, 256, 257, rng.randint(200, 600)])
    kind = rng.random()
    if kind < 0.4:
        text = _digits(rng, length)
    elif kind < 0.7:
        number = _number(rng).strip()
        pad = " " * max(0, length - len(number.encode()))
        text = pad + number if rng.random() < 0.5 else number + pad
    elif kind < 0.85:
        text = "0," + "0" * (length - 3) + "1"
    else:
        text = _grouped(_digits(rng, length * 3 // 4), rng.choice([" ", "."])) + ",-"
    return text


def _hostile(rng):
    """A number with a hostile piece put into it, or hostile pieces alone."""
    piece = "".join(rng.choice(HOSTILE) for _ in range(rng.randint(1, 3)))
    if rng.random() < 0.2:
        return piece
    number = _number(rng)
    at = rng.randint(0, len(number))
    return number[:at] + piece + number[at:]


def _invalid_utf8(rng):
    """A number with bytes that are not UTF-8 put into it, its groups set apart by the no-break
    space of an 8-bit code page, or such bytes alone."""
    piece = b"".join(rng.choice(INVALID_UTF8) for _ in range(rng.randint(1, 2)))
    if rng.random() < 0.3:
        whole = _digits(rng, rng.randint(4, 13))
        mark = rng.choice([b"\xff", b"\xa0"]).decode("latin-1")
        return (rng.choice(SIGNS).encode() + _grouped(whole, mark).encode("latin-1")
                + rng.choice([b"", b",50", b",-", " Kč".encode()]))
    number = _number(rng).encode()
    if rng.random() < 0.1:
        return piece
    at = rng.randint(0, len(number))
    return number[:at] + piece + number[at:]


def _as_line(text):
    """The input as one line: no LF, no NUL, no CR at the end, no Ctrl-Z at the start."""
    data = text if isinstance(text, bytes) else text.encode()
    data = data.replace(b"\n", b"").replace(b"\x00", b"").rstrip(b"\r").lstrip(b"\x1a")
    return data or b"0"


def generate(count, seed):
    """`count` different inputs, as bytes, the fixed ones first."""
    rng = random.Random(seed)
    makers = [(_number, 62), (_not_a_number, 6), (_too_long, 4), (_hostile, 16),
              (_invalid_utf8, 6), (_near_limit, 6)]
    choices = [maker for maker, weight in makers for _ in range(weight)]
    table = []
    seen = set()
    for text in FIXED:
        line = _as_line(text)
        if line not in seen:
            seen.add(line)
            table.append(line)
    while len(table) < count:
        line = _as_line(rng.choice(choices)(rng))
        if line not in seen:
            seen.add(line)
            table.append(line)
    return table
