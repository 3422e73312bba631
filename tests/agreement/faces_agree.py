"""Every face gives the same words, or the same problem, for the same input and options:
numwords --lines, numwords --csv=1, the library in a loop, the Python module and the page, each
over a table of 100,000 seeded inputs once per option set; cashsplit --current --csv=1 against
the library's breakdown and the module's cash list; and a seeded sample of 2,000 of the inputs
through single runs of numwords, each against the batch answers.

Each face's answer is put in one form: "W <words>", "B <rounded haléře> <pieces>..." for a
list, or "P <problem>" with the problem one of not-a-number, too-large, negative, too-long,
wrong-currency, named from each face's own way of saying it. Faces are compared with each other
only: none is the truth. On a difference the test prints each class of difference with its count and the
first examples (input, option set, every face's answer), and fails.

Usage: faces_agree.py --numwords PATH --cashsplit PATH --library-loop PATH --library PATH
                      --python-module FOLDER --page FOLDER --node-modules FOLDER
"""

import argparse
import concurrent.futures
import csv
import io
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
from collections import defaultdict
from dataclasses import dataclass, field

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import input_table  # noqa: E402

TABLE_SIZE = 100_000
TABLE_SEED = 20_240_917
SAMPLE_SIZE = 2_000
SAMPLE_SEED = 7_331
EXAMPLES = 5

DOS, HUNDREDS, JOINED, CAPITAL, EUR, FULL_NAME, FRACTION, WITH_ONE = 1, 2, 4, 8, 16, 32, 64, 128

ENVIRONMENT = {**os.environ, "ALPHABET": "U", "LC_ALL": "C.UTF-8"}


@dataclass
class OptionSet:
    """One set of options as every face spells it."""
    name: str
    numwords: list
    call: str  # the library's and the module's: words or money
    flags: int
    keywords: dict
    volby: list
    dos: bool = field(init=False)

    def __post_init__(self):
        self.dos = bool(self.flags & DOS)


OPTION_SETS = [
    OptionSet("(DOS default)", [], "words", DOS, {"dos": True}, ["dos"]),
    OptionSet("--joined", ["--joined"], "words", DOS | JOINED, {"dos": True, "joined": True},
              ["dos", "dohromady"]),
    OptionSet("--capital", ["--capital"], "words", DOS | CAPITAL, {"dos": True, "capital": True},
              ["dos", "velke"]),
    OptionSet("--joined --capital", ["--joined", "--capital"], "words", DOS | JOINED | CAPITAL,
              {"dos": True, "joined": True, "capital": True}, ["dos", "dohromady", "velke"]),
    OptionSet("--modern", ["--modern"], "words", 0, {}, []),
    OptionSet("--modern --joined", ["--modern", "--joined"], "words", JOINED, {"joined": True},
              ["dohromady"]),
    OptionSet("--modern --capital", ["--modern", "--capital"], "words", CAPITAL,
              {"capital": True}, ["velke"]),
    OptionSet("--modern --joined --capital", ["--modern", "--joined", "--capital"], "words",
              JOINED | CAPITAL, {"joined": True, "capital": True}, ["dohromady", "velke"]),
    OptionSet("--with-one", ["--with-one"], "words", WITH_ONE, {"with_one": True},
              ["s-jednickou"]),
    OptionSet("--with-one --joined --capital", ["--with-one", "--joined", "--capital"], "words",
              WITH_ONE | JOINED | CAPITAL, {"with_one": True, "joined": True, "capital": True},
              ["s-jednickou", "dohromady", "velke"]),
    OptionSet("--money", ["--money"], "money", 0, {}, ["penize"]),
    OptionSet("--money --with-one", ["--money", "--with-one"], "money", WITH_ONE,
              {"with_one": True}, ["penize", "s-jednickou"]),
    OptionSet("--money --joined", ["--money", "--joined"], "money", JOINED, {"joined": True},
              ["penize", "dohromady"]),
    OptionSet("--money --capital", ["--money", "--capital"], "money", CAPITAL, {"capital": True},
              ["penize", "velke"]),
    OptionSet("--full-name", ["--full-name"], "money", FULL_NAME, {"full_name": True},
              ["penize", "plny-nazev"]),
    OptionSet("--fraction", ["--fraction"], "money", FRACTION, {"fraction": True},
              ["penize", "zlomek"]),
    OptionSet("--currency=EUR", ["--currency=EUR"], "money", EUR, {"currency": "EUR"},
              ["penize", "eur"]),
    OptionSet("--full-name --fraction --joined --capital",
              ["--full-name", "--fraction", "--joined", "--capital"], "money",
              FULL_NAME | FRACTION | JOINED | CAPITAL,
              {"full_name": True, "fraction": True, "joined": True, "capital": True},
              ["penize", "plny-nazev", "zlomek", "dohromady", "velke"]),
    OptionSet("--currency=EUR --fraction --capital", ["--currency=EUR", "--fraction", "--capital"],
              "money", EUR | FRACTION | CAPITAL,
              {"currency": "EUR", "fraction": True, "capital": True},
              ["penize", "eur", "zlomek", "velke"]),
    OptionSet("--currency=EUR --full-name --joined", ["--currency=EUR", "--full-name", "--joined"],
              "money", EUR | FULL_NAME | JOINED,
              {"currency": "EUR", "full_name": True, "joined": True},
              ["penize", "eur", "plny-nazev", "dohromady"]),
]

# The problems as the programs' messages name them.
MESSAGE_PROBLEMS = {
    "not a number": "not-a-number",
    "number too large": "too-large",
    "amount too large": "too-large",
    "negative amount": "negative",
    "negative number": "negative",
    "line too long": "too-long",
    "has a fraction: add --money": "has-fraction",
    "currency does not match": "wrong-currency",
}


def message_problem(text):
    """The problem a program's message names: the words before the quoted input."""
    reason = text.split(": '", 1)[0].strip()
    return "P " + MESSAGE_PROBLEMS.get(reason, "other " + reason)


def valid_utf8(data):
    try:
        data.decode("utf-8")
        return True
    except UnicodeDecodeError:
        return False


def run(command, data):
    return subprocess.run(command, input=data, capture_output=True, env=ENVIRONMENT, check=False)


def row_messages(stderr, program, unit):
    """The program's messages about lines or rows, by number: 'numwords: line 3: ...'."""
    pattern = re.compile(rb"^" + program + rb": " + unit + rb" (\d+): (.*)$")
    messages = {}
    for line in stderr.split(b"\n"):
        match = pattern.match(line)
        if match:
            messages[int(match.group(1))] = match.group(2).decode("utf-8", "replace")
    return messages


def lines_face(numwords, option_set, table):
    """numwords --lines: line N of the output is the words of input N, or empty with a message
    naming line N."""
    result = run([numwords, *option_set.numwords, "--lines"], b"\n".join(table) + b"\n")
    lines = result.stdout.split(b"\n")
    messages = row_messages(result.stderr, b"numwords", b"line")
    answers = []
    for k in range(len(table)):
        words = lines[k] if k < len(lines) else b""
        if words:
            answers.append("W " + words.decode("utf-8", "replace"))
        elif k + 1 in messages:
            answers.append(message_problem(messages[k + 1]))
        else:
            answers.append("X an empty line and no message")
    return answers


def csv_file(texts):
    """A file of one column, its header first, every field quoted."""
    rows = ["castka"] + ['"' + text.replace('"', '""') + '"' for text in texts]
    return ("\n".join(rows) + "\n").encode()


def csv_rows(stdout):
    return list(csv.reader(io.StringIO(stdout.decode("utf-8", "replace"), newline=""),
                           delimiter=";"))


def csv_face(numwords, option_set, table):
    """numwords --csv=1: the added field of row N+1 (after the header) is the words of input N,
    or empty with a message naming the row. A file stops at a row that is not UTF-8, so those
    inputs stay out of it."""
    kept = [k for k, data in enumerate(table) if valid_utf8(data)]
    result = run([numwords, *option_set.numwords, "--csv=1", "--delimiter=;"],
                 csv_file([table[k].decode() for k in kept]))
    rows = csv_rows(result.stdout)
    messages = row_messages(result.stderr, b"numwords", b"row")
    answers = [None] * len(table)
    for position, k in enumerate(kept):
        row = position + 2
        fields = rows[row - 1] if row - 1 < len(rows) else []
        if len(fields) != 2:
            answers[k] = f"X row {row} has {len(fields)} fields"
        elif fields[1]:
            answers[k] = "W " + fields[1]
        elif row in messages:
            answers[k] = message_problem(messages[row])
        else:
            answers[k] = "X an empty field and no message"
    return answers


def cashsplit_face(cashsplit, table):
    """cashsplit --current --csv=1: the pieces of 5000 Kč to 1 Kč and Zaokrouhleno added to
    each row, or empty fields with a message naming the row."""
    kept = [k for k, data in enumerate(table) if valid_utf8(data)]
    result = run([cashsplit, "--current", "--csv=1", "--delimiter=;"],
                 csv_file([table[k].decode() for k in kept]))
    rows = csv_rows(result.stdout)
    messages = row_messages(result.stderr, b"cashsplit", b"row")
    answers = [None] * len(table)
    for position, k in enumerate(kept):
        row = position + 2
        fields = rows[row - 1] if row - 1 < len(rows) else []
        added = fields[1:]
        if len(added) != 13:
            answers[k] = f"X row {row} has {len(fields)} fields"
        elif all(value == "" for value in added):
            answers[k] = message_problem(messages[row]) if row in messages else \
                "X empty fields and no message"
        elif re.fullmatch(r"\d+[.,]\d\d", added[12]) and all(v.isdigit() for v in added[:12]):
            answers[k] = "B " + " ".join([str(int(re.sub(r"[.,]", "", added[12])))] + added[:12])
        else:
            answers[k] = "X fields " + ";".join(added)
    return answers


def hex_lines(table):
    return ("\n".join(data.hex() for data in table) + "\n").encode()


def answer_lines(result, count, face):
    if result.returncode != 0:
        raise RuntimeError(f"{face} failed ({result.returncode}): {result.stderr.decode()}")
    lines = result.stdout.decode("utf-8", "replace").split("\n")[:count]
    if len(lines) != count:
        raise RuntimeError(f"{face} gave {len(lines)} answers for {count} inputs")
    return lines


def library_face(loop, call, flags, table):
    return answer_lines(run([loop, call, str(flags)], hex_lines(table)), len(table), "the library")


def python_face(module, call, keywords, table):
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "python_face.py")
    result = run([sys.executable, script, module, call, json.dumps(keywords)], hex_lines(table))
    return answer_lines(result, len(table), "the Python module")


def page_missing(page, node_modules):
    """Why the page face cannot run here, or None."""
    if not os.path.isfile(os.path.join(page, "index.html")):
        return f"the page is not built in {page} (scripts/build-web)"
    if not os.access("/usr/bin/chromium", os.X_OK):
        return "/usr/bin/chromium is missing"
    if shutil.which("node") is None:
        return "node is missing"
    if not os.path.isdir(os.path.join(node_modules, "puppeteer-core")):
        return f"puppeteer-core is not installed in {node_modules} (scripts/install-dependencies npm)"
    return None


def page_face(page, node_modules, table, work):
    """The page's entry in one page load, for every input it can be given: a text typed into a
    form is characters, so the inputs that are not UTF-8 stay out."""
    kept = [k for k, data in enumerate(table) if valid_utf8(data)]
    request = os.path.join(work, "page-request.json")
    answers_file = os.path.join(work, "page-answers.txt")
    with open(request, "w", encoding="utf-8") as out:
        json.dump({"inputs": [table[k].decode() for k in kept],
                   "sets": [option_set.volby for option_set in OPTION_SETS]}, out)
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "page_face.js")
    result = subprocess.run(["node", script, page, request, answers_file], capture_output=True,
                            env={**ENVIRONMENT, "NODE_PATH": node_modules}, check=False)
    if result.returncode != 0:
        raise RuntimeError(f"the page failed: {result.stderr.decode()}")
    with open(answers_file, encoding="utf-8") as answers:
        lines = answers.read().split("\n")
    per_set = {}
    for s, option_set in enumerate(OPTION_SETS):
        answers = [None] * len(table)
        for position, k in enumerate(kept):
            answers[k] = lines[s * len(kept) + position]
        per_set[option_set.name] = answers
    return per_set


def command_line(data):
    """An argument as a program's input line: split at every run of bytes from 0x00 to 0x20,
    the blank, the tab and the control bytes, the words joined by single blanks, its first 255
    bytes."""
    return b" ".join(re.split(rb"[\x00-\x20]+", data.strip(bytes(range(0x21)))))[:255]


def single_run(numwords, option_set, data):
    """numwords OPTIONS -- INPUT, with no standard input: its words after "Slovy: " and exit
    status 0, or a message and exit status 1 with nothing on standard output."""
    result = subprocess.run([numwords, *option_set.numwords, "--", data], stdin=subprocess.DEVNULL,
                            capture_output=True, env=ENVIRONMENT, check=False)
    out, err = result.stdout, result.stderr
    if result.returncode == 0 and not err and out.startswith(b"Slovy: ") and \
            out.endswith(b"\n") and out.count(b"\n") == 1:
        return "W " + out[len(b"Slovy: "):-1].decode("utf-8", "replace")
    match = re.fullmatch(rb"numwords: ([^\n]*)\n", err)
    if result.returncode == 1 and not out and match:
        return message_problem(match.group(1).decode("utf-8", "replace"))
    return f"X exit {result.returncode}, stdout {out!r}, stderr {err!r}"


def shape(answer, words):
    """An answer's kind for the classes of differences: its problem, Sorry!, a list, or words
    numbered by their text, so that faces with different words fall apart."""
    if answer.startswith("P "):
        return answer[2:]
    if answer == "W Sorry!":
        return "Sorry!"
    if answer.startswith("W ") or answer.startswith("B "):
        if answer not in words:
            words[answer] = "words" if answer.startswith("W ") else "list"
            words[answer] += f" {sum(1 for w in words if w[0] == answer[0])}"
        return words[answer]
    return "anomaly"


LINE_LIMIT = 255


def spreadsheet_domain(option_set, faces):
    """A spreadsheet column is read in today's notation whatever the options, and without an
    amount a number with a fraction is refused there ("has a fraction: add --money"), where the
    other faces say its whole part: the column stands with the others only where it is asked the
    same."""
    csv_answer = faces.get("csv")
    if option_set.dos or csv_answer == "P has-fraction":
        return {"csv": None}
    return {}


def in_common_domain(data, option_set, faces):
    """The groups of faces that must agree on one input, by what each face can be given.

    The library's range code and the module's error are how they say the DOS "Sorry!" from 10^9
    on. A column takes lines of at most 255 bytes and names a longer one "line too long", where
    the other faces read a text of any length. The programs read the 8-bit bytes of a text that
    is not UTF-8 in the console's alphabet, the library and the module take UTF-8 alone: such a
    text is held within each of the two groups."""
    faces = dict(faces)
    if option_set.dos:
        for face in ("library", "python"):
            if faces.get(face) == "P too-large":
                faces[face] = "W Sorry!"
    faces.update(spreadsheet_domain(option_set, faces))
    groups = {}
    if len(data) > LINE_LIMIT:
        groups["line limit"] = {"lines": faces.pop("lines")}
        groups["line limit"]["expected"] = "P too-long"
    if not valid_utf8(data):
        programs = {face: faces.pop(face) for face in ("lines", "csv") if face in faces}
        groups["programs"] = programs
    groups["faces"] = faces
    return groups


class Differences:
    """The differences found, by class: the set's spelling and each face's kind of answer."""

    def __init__(self):
        self.classes = defaultdict(list)

    def check(self, data, set_name, family, answers):
        given = {face: answer for face, answer in answers.items() if answer is not None}
        if len(set(given.values())) <= 1:
            return
        words = {}
        key = (family, tuple((face, shape(answer, words)) for face, answer in given.items()))
        self.classes[key].append((data, set_name, given))

    def report(self):
        total = sum(len(found) for found in self.classes.values())
        print(f"{total} differences in {len(self.classes)} classes")
        for (family, faces), found in sorted(self.classes.items(), key=lambda c: -len(c[1])):
            print(f"\n{len(found)} x {family}: " + ", ".join(f"{f}={s}" for f, s in faces))
            for data, set_name, given in found[:EXAMPLES]:
                print(f"  input {data!r} with {set_name}")
                for face, answer in given.items():
                    print(f"    {face:>14}: {answer}")
        return total


def main():
    parser = argparse.ArgumentParser()
    for option in ("numwords", "cashsplit", "library-loop", "library", "python-module", "page",
                   "node-modules"):
        parser.add_argument("--" + option, required=True)
    args = parser.parse_args()

    table = input_table.generate(TABLE_SIZE, TABLE_SEED)
    index = {data: k for k, data in enumerate(table)}
    work = tempfile.mkdtemp(prefix="faces-agree-")
    try:
        # The package with the library it is to load beside it, as an installed copy has it.
        package = os.path.join(work, "slovy")
        shutil.copytree(os.path.join(args.python_module, "slovy"), package)
        os.symlink(os.path.abspath(args.library), os.path.join(package, "libslovy.so.1"))

        sample_rng = random.Random(SAMPLE_SEED)
        arguments = [k for k, data in enumerate(table) if command_line(data)]
        sample = [(k, sample_rng.choice(OPTION_SETS)) for k in sample_rng.sample(arguments,
                                                                                  SAMPLE_SIZE)]
        # The batch faces also take each input of the sample as the command line gives it.
        for k, _ in sample:
            line = command_line(table[k])
            if line not in index:
                index[line] = len(table)
                table.append(line)

        with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
            jobs = {}
            for option_set in OPTION_SETS:
                name = option_set.name
                jobs[name, "lines"] = pool.submit(lines_face, args.numwords, option_set, table)
                jobs[name, "csv"] = pool.submit(csv_face, args.numwords, option_set, table)
                jobs[name, "library"] = pool.submit(library_face, args.library_loop,
                                                    option_set.call, option_set.flags, table)
                jobs[name, "python"] = pool.submit(python_face, work, option_set.call,
                                                   option_set.keywords, table)
            jobs["cash", "cashsplit"] = pool.submit(cashsplit_face, args.cashsplit, table)
            jobs["cash", "library"] = pool.submit(library_face, args.library_loop, "breakdown", 0,
                                                  table)
            jobs["cash", "python"] = pool.submit(python_face, work, "breakdown", {}, table)
            # The plain DOS words of one number may come in the hundreds style, drawn from the
            # clock; the library's words in that style stand beside the others for those runs.
            sample_inputs = [command_line(table[k]) for k, _ in sample]
            hundreds = pool.submit(library_face, args.library_loop, "words", DOS | HUNDREDS,
                                   sample_inputs)
            singles = [pool.submit(single_run, args.numwords, option_set, table[k])
                       for k, option_set in sample]
            missing = page_missing(args.page, args.node_modules)
            if missing:
                print(f"SKIPPED the page face: {missing}")
                page = {}
            else:
                page = page_face(args.page, args.node_modules, table, work)
            answers = {key: job.result() for key, job in jobs.items()}
            hundreds = hundreds.result()
            singles = [job.result() for job in singles]
    finally:
        shutil.rmtree(work, ignore_errors=True)

    differences = Differences()
    for option_set in OPTION_SETS:
        name = option_set.name
        family = "DOS" if option_set.dos else "today"
        for k, data in enumerate(table):
            faces = {face: answers[name, face][k] for face in ("lines", "csv", "library", "python")}
            if name in page:
                faces["page"] = page[name][k]
            for face, answer in in_common_domain(data, option_set, faces).items():
                differences.check(data, name, family, answer)
    for k, data in enumerate(table):
        differences.check(data, "cashsplit --current", "list",
                          {face: answers["cash", face][k]
                           for face in ("cashsplit", "library", "python")})

    # A single run is held to the batch answers for its input line. In the DOS spelling it says
    # the words of 0 for a text that is no number, as its DOS ancestor did; a column and the
    # other faces name the problem.
    zero = index[b"0"]
    for (k, option_set), single, hundred in zip(sample, singles, hundreds):
        name = option_set.name
        line = index[command_line(table[k])]
        faces = {"single run": single}
        for face in ("lines", "csv", "library", "python"):
            batch = answers[name, face][line]
            if option_set.dos and batch == "P not-a-number":
                batch = answers[name, face][zero]
            faces[face] = batch
        faces.update(spreadsheet_domain(option_set, faces))
        if option_set.numwords == [] and single == hundred:
            continue
        if name in page:
            faces["page"] = page[name][line]
        # The batch faces are held to each other above; here the run of one number is held to
        # the same program's batch answers, with the others beside them.
        if all(faces[face] in (None, single) for face in ("lines", "csv")):
            continue
        differences.check(table[k], name, "single run", faces)

    print(f"{len(table)} inputs, {len(OPTION_SETS)} option sets, {len(sample)} single runs; "
          f"faces: numwords --lines, numwords --csv, the library, the Python module"
          + (", the page" if page else "") + "; cashsplit --current --csv against the library "
          "and the module")
    sys.exit(1 if differences.report() else 0)


if __name__ == "__main__":
    main()
