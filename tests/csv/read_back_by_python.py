"""Reads the programs' spreadsheet output back with Python's csv module, a second reader: the
rows are the input's, in order, with the added fields, and Celkem holds the sums of the rows; a
file of one column keeps each of its rows one field."""
import csv
import io
import subprocess
import sys

NUMWORDS, CASHSPLIT = sys.argv[1], sys.argv[2]

ROWS = [["id", "jméno", "částka"],
        ["1", 'monitor 27"', "1 234,56"],
        ["2", "Novák; Jan", "99,90"],
        ["3", "dva\r\nřádky", "18 000,49 Kč"],
        ["4", "", "5"]]


def file_of(rows, delimiter, line_end):
    out = io.StringIO(newline="")
    csv.writer(out, delimiter=delimiter, lineterminator=line_end).writerows(rows)
    return out.getvalue().encode()


def read(data, delimiter):
    return list(csv.reader(io.StringIO(data.decode(), newline=""), delimiter=delimiter))


def run(program, arguments, data, status=0):
    result = subprocess.run([program, *arguments], input=data, capture_output=True, check=False)
    if result.returncode != status or (status == 0 and result.stderr):
        sys.exit(f"{program} {arguments}: {result.returncode} {result.stderr!r}")
    return result.stdout


failed = False
for delimiter in (";", "\t", ","):
    for line_end in ("\r\n", "\n", "\r"):
        data = file_of(ROWS, delimiter, line_end)
        rows = read(run(CASHSPLIT, ["--current", "--csv=3"], data), delimiter)
        body, total = rows[1:-1], rows[-1]
        ok = [row[:3] for row in rows[:-1]] == ROWS and total[0] == "Celkem"
        # The rows' own amounts, rounded by hand: 1235, 100, 18000, 5.
        ok = ok and [row[-1] for row in body] == ["1235,00", "100,00", "18000,00", "5.00"]
        for column in range(3, 16):
            def number(text):
                return float(text.replace(",", "."))
            ok = ok and number(total[column]) == sum(number(row[column]) for row in body)
        words = read(run(NUMWORDS, ["--money", "--csv=3"], data), delimiter)
        ok = ok and [row[:3] for row in words] == ROWS and words[4][3] == "pět korun"
        if not ok:
            failed = True
            print(f"delimiter {delimiter!r}, line end {line_end!r}: {rows} {words}")

# A file of one column, its rows as they are with no quotes: those that hold a ";" are still one
# field each once read back, followed by the added ones.
COLUMN = ["castka", "5", "Novák; Jan", 'monitor 27"; kabel', "12"]
for line_end in ("\r\n", "\n", "\r"):
    data = "".join(row + line_end for row in COLUMN).encode()
    rows = read(run(CASHSPLIT, ["--current", "--csv=1"], data, status=1), ";")
    ok = [row[0] for row in rows[:-1]] == COLUMN and all(len(row) == 14 for row in rows)
    ok = ok and rows[2][1:] == [""] * 13 and rows[-1][0] == "Celkem" and rows[-1][-1] == "17.00"
    words = read(run(NUMWORDS, ["--modern", "--csv=1"], data, status=1), ";")
    ok = ok and words == [["castka", "slovy"], ["5", "pět"], ["Novák; Jan", ""],
                          ['monitor 27"; kabel', ""], ["12", "dvanáct"]]
    if not ok:
        failed = True
        print(f"one column, line end {line_end!r}: {rows} {words}")
sys.exit(1 if failed else 0)
