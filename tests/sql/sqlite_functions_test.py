"""The SQLite extension as its users meet it: slovy_words and slovy_money loaded with .load into
the sqlite3 shell and with load_extension into Python's sqlite3 module, each over one table of
cases written by hand (the words, or the SQL error with the problem's message), NULL, an index on
the functions (which SQLite builds only over deterministic ones), and 100,000 seeded amounts,
every one against the line numwords --money --lines gives for it.

Usage: sqlite_functions_test.py EXTENSION NUMWORDS SQLITE3_SHELL
"""

import os
import sqlite3
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "agreement"))
import input_table  # noqa: E402

EXTENSION, NUMWORDS, SHELL = sys.argv[1:4]
ENVIRONMENT = {**os.environ, "ALPHABET": "U", "LC_ALL": "C.UTF-8"}

# (call, value, options or None for the call with one argument, the words or ("error", message)).
CASES = [
    ("slovy_money", "1 234,56", None, "tisíc dvě stě třicet čtyři koruny padesát šest haléřů"),
    ("slovy_money", "1 234,56", "full-name",
     "tisíc dvě stě třicet čtyři koruny české padesát šest haléřů"),
    ("slovy_money", 1, "full-name", "jedna koruna česká"),
    ("slovy_money", "2,01", "", "dvě koruny jeden haléř"),
    ("slovy_money", 5, "full-name,currency=EUR", "pět eur"),
    ("slovy_money", "2 €", "currency=EUR", "dvě eura"),
    ("slovy_money", 21, "capital,joined", "Dvacetjedna koruna"),
    ("slovy_money", "1234,56", "fraction", "tisíc dvě stě třicet čtyři koruny 56/100"),
    ("slovy_money", 5, "fraction,currency=CZK", "pět korun 00/100"),
    ("slovy_money", "-7", "modern", "minus sedm korun"),
    ("slovy_money", 0, None, "nula korun"),
    ("slovy_words", 1234, None, "tisíc dvě stě třicet čtyři"),
    ("slovy_words", "1 234,56", None, "tisíc dvě stě třicet čtyři"),
    ("slovy_words", 200, "dos", "dvěstě"),
    ("slovy_words", 1234, "dos,hundreds", "dvanáctset třicet čtyři"),
    ("slovy_words", 21, "joined", "dvacetjedna"),
    ("slovy_words", "-0,5", None, "nula"),
    ("slovy_money", "12a", None, ("error", "not a number: '12a'")),
    ("slovy_money", "a\x1b[31m", None, ("error", "not a number: 'a\\x1B[31m'")),
    ("slovy_money", "1234,56", "dos", ("error", "not a number: '1234,56'")),
    ("slovy_money", "5 €", None, ("error", "currency does not match: '5 €'")),
    ("slovy_money", "5 Kč", "currency=EUR", ("error", "currency does not match: '5 Kč'")),
    ("slovy_money", "1000000000000", None, "bilion korun"),
    ("slovy_words", 2000000000000, None, "dva biliony"),
    ("slovy_money", "1000000000000000000", None,
     ("error", "amount too large: '1000000000000000000'")),
    ("slovy_words", 1000000000000000000, None,
     ("error", "number too large: '1000000000000000000'")),
    ("slovy_words", 9223372036854775807, None,
     ("error", "number too large: '9223372036854775807'")),
    ("slovy_money", 5, "lines", ("error", "unknown option: 'lines'")),
    ("slovy_money", 5, "full-name,", ("error", "unknown option: ''")),
    ("slovy_money", 5, "Full-Name", ("error", "unknown option: 'Full-Name'")),
    ("slovy_words", 5, "full-name", ("error", "the call does not take that style")),
]


def sql_literal(value):
    if value is None:
        return "NULL"
    if isinstance(value, int):
        return str(value)
    return "'" + value.replace("'", "''") + "'"


def call_text(call, value, options):
    arguments = [sql_literal(value)] + ([] if options is None else [sql_literal(options)])
    return f"{call}({', '.join(arguments)})"


def run_shell(database, sql):
    return subprocess.run([SHELL, "-batch", "-cmd", f".load {EXTENSION}", database],
                          input=sql.encode(), capture_output=True, env=ENVIRONMENT, check=False)


def numwords_lines(amounts):
    """numwords --money --lines over the amounts: each one's words or the message of its line."""
    result = subprocess.run([NUMWORDS, "--money", "--lines"], input=b"\n".join(amounts) + b"\n",
                            capture_output=True, env=ENVIRONMENT, check=False)
    lines = result.stdout.split(b"\n")
    messages = {}
    for line in result.stderr.decode("utf-8").split("\n"):
        if line.startswith("numwords: line "):
            number, message = line[len("numwords: line "):].split(": ", 1)
            messages[int(number)] = message
    answers = []
    for number, _ in enumerate(amounts, 1):
        words = lines[number - 1].decode("utf-8")
        answers.append(words if words else ("error", messages[number]))
    return answers


def utf8(data):
    """The text of the bytes, None where they are not UTF-8: SQL text is UTF-8, where a column
    of numwords reads other bytes in the console's alphabet."""
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        return None


def connection():
    database = sqlite3.connect(":memory:")
    database.enable_load_extension(True)
    database.load_extension(EXTENSION)
    database.enable_load_extension(False)
    return database


class ShellTest(unittest.TestCase):
    def test_cases(self):
        for call, value, options, expected in CASES:
            with self.subTest(call=call, value=value, options=options):
                result = run_shell(":memory:", f"SELECT {call_text(call, value, options)};\n")
                if isinstance(expected, tuple):
                    self.assertEqual(result.stdout, b"")
                    self.assertEqual(result.stderr.decode(),
                                     f"Runtime error near line 1: {expected[1]}\n")
                    self.assertEqual(result.returncode, 1)
                else:
                    self.assertEqual((result.stdout.decode(), result.stderr, result.returncode),
                                     (expected + "\n", b"", 0))

    def test_null_gives_null(self):
        calls = ["slovy_money(NULL)", "slovy_words(NULL)", "slovy_money(NULL, 'full-name')",
                 "slovy_money('5', NULL)", "slovy_words(NULL, 'lines')"]
        result = run_shell(":memory:", "".join(f"SELECT quote({call});\n" for call in calls))
        self.assertEqual((result.stdout, result.stderr, result.returncode),
                         (b"NULL\n" * len(calls), b"", 0))

    def test_index_on_the_words(self):
        with tempfile.TemporaryDirectory() as folder:
            sql = ("CREATE TABLE faktury (castka);\n"
                   "INSERT INTO faktury VALUES (1), ('2,50'), (21);\n"
                   "CREATE INDEX slovy ON faktury (slovy_money(castka, 'full-name'));\n"
                   "SELECT castka FROM faktury INDEXED BY slovy\n"
                   " WHERE slovy_money(castka, 'full-name') = 'dvě koruny české padesát haléřů';\n")
            result = run_shell(os.path.join(folder, "faktury.db"), sql)
        self.assertEqual((result.stdout, result.stderr, result.returncode), (b"2,50\n", b"", 0))

    def test_a_table_of_amounts_agrees_with_numwords(self):
        amounts = input_table.generate(400_000, 20_250_103)
        spelt = [(utf8(amount), words) for amount, words in zip(amounts, numwords_lines(amounts))
                 if not isinstance(words, tuple) and utf8(amount) is not None][:100_000]
        self.assertEqual(len(spelt), 100_000)
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "faktury.db")
            database = sqlite3.connect(path)
            database.execute("CREATE TABLE faktury (id INTEGER PRIMARY KEY, castka TEXT)")
            database.executemany("INSERT INTO faktury (castka) VALUES (?)",
                                 [(amount,) for amount, _ in spelt])
            database.commit()
            database.close()
            result = run_shell(path, "SELECT slovy_money(castka) FROM faktury ORDER BY id;\n")
        self.assertEqual((result.stderr, result.returncode), (b"", 0))
        self.assertEqual(result.stdout.decode().split("\n")[:-1], [words for _, words in spelt])


class PythonModuleTest(unittest.TestCase):
    def test_cases(self):
        database = connection()
        for call, value, options, expected in CASES:
            with self.subTest(call=call, value=value, options=options):
                arguments = (value,) if options is None else (value, options)
                query = f"SELECT {call}({', '.join('?' * len(arguments))})"
                if isinstance(expected, tuple):
                    with self.assertRaises(sqlite3.OperationalError) as raised:
                        database.execute(query, arguments).fetchall()
                    self.assertEqual(str(raised.exception), expected[1])
                else:
                    self.assertEqual(database.execute(query, arguments).fetchall(),
                                     [(expected,)])

    def test_every_amount_and_problem_agrees_with_numwords(self):
        """Each amount alone, so that an error stops no other: its words or its problem as the
        line numwords writes; lines too long for a column are the column's limit alone, and bytes that are not UTF-8 no
        SQL text."""
        amounts = input_table.generate(100_000, 20_250_104)
        expected = numwords_lines(amounts)
        database = connection()
        differences = []
        for amount, answer in zip(amounts, expected):
            if answer == ("error", "line too long") or utf8(amount) is None:
                continue
            try:
                got = database.execute("SELECT slovy_money(?)", (utf8(amount),)).fetchone()[0]
            except sqlite3.OperationalError as error:
                got = ("error", str(error))
            if got != answer:
                differences.append((amount, got, answer))
        self.assertEqual(differences[:5], [], len(differences))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[4:], verbosity=2)
