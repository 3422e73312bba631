"""The PostgreSQL extension on a server of its own (postgresql_server.py), stopped at the end, also
on a failure. CREATE EXTENSION slovy, then: the functions' kinds, a table of cases written by
hand, NULL, and 100,000 rows of faktury against numwords --money --lines, also in a forced
parallel query.

Usage: postgresql_functions_test.py EXTENSION_FOLDER SOURCE_FOLDER NUMWORDS POSTGRESQL_BIN
"""

import os
import random
import subprocess
import sys
import unittest

from postgresql_server import PostgresqlServer

EXTENSION, SOURCE, NUMWORDS, SERVER_BIN = sys.argv[1:5]
ENVIRONMENT = {**os.environ, "ALPHABET": "U", "LC_ALL": "C.UTF-8"}

# (expression, the words or ("error", message)).
CASES = [
    ("slovy_money(1234.56)", "tisíc dvě stě třicet čtyři koruny padesát šest haléřů"),
    ("slovy_money(1234.56::numeric(10,2), 'full-name')",
     "tisíc dvě stě třicet čtyři koruny české padesát šest haléřů"),
    ("slovy_money(2::bigint)", "dvě koruny"),
    ("slovy_money('1 234,50 Kč')", "tisíc dvě stě třicet čtyři koruny padesát haléřů"),
    ("slovy_money(5.00, 'fraction')", "pět korun 00/100"),
    ("slovy_money(2.5, 'currency=EUR')", "dvě eura padesát centů"),
    ("slovy_money(-0.50)", "minus padesát haléřů"),
    ("slovy_words(1234::bigint)", "tisíc dvě stě třicet čtyři"),
    ("slovy_words(1234.99)", "tisíc dvě stě třicet čtyři"),
    ("slovy_words('200', 'dos')", "dvěstě"),
    ("slovy_words(1234::bigint, 'dos,hundreds')", "dvanáctset třicet čtyři"),
    ("slovy_money('12a')", ("error", "not a number: '12a'")),
    ("slovy_money('NaN'::numeric)", ("error", "not a number: 'NaN'")),
    ("slovy_money('5 €')", ("error", "currency does not match: '5 €'")),
    ("slovy_money(1000000000000::bigint)", "bilion korun"),
    ("slovy_words(5000000000000000::bigint)", "pět biliard"),
    ("slovy_money(1000000000000000000::bigint)",
     ("error", "amount too large: '1000000000000000000'")),
    ("slovy_words(9223372036854775807)", ("error", "number too large: '9223372036854775807'")),
    ("slovy_money(5::bigint, 'lines')", ("error", "unknown option: 'lines'")),
    ("slovy_words(5::bigint, 'full-name')", ("error", "the call does not take that style")),
]


def amounts(count, seed):
    """Amounts as numeric(14,2) writes them: two decimals, a sign, up to 12 digits."""
    rng = random.Random(seed)
    texts = []
    for _ in range(count):
        whole = rng.choice([0, rng.randint(0, 99), rng.randint(0, 10 ** 6),
                            rng.randint(0, 10 ** rng.randint(1, 12) - 1)])
        hundredths = rng.choice([0, rng.randint(0, 99)])
        sign = "-" if rng.random() < 0.1 and (whole or hundredths) else ""
        texts.append(f"{sign}{whole}.{hundredths:02d}")
    return texts


def numwords_lines(options, texts):
    result = subprocess.run([NUMWORDS, *options, "--lines"],
                            input=("\n".join(texts) + "\n").encode(), capture_output=True,
                            env=ENVIRONMENT, check=True)
    return result.stdout.decode().split("\n")[:-1]


class PostgresqlTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = PostgresqlServer(EXTENSION, SOURCE, SERVER_BIN)
        try:
            created = cls.server.query("CREATE EXTENSION slovy;\n")
            assert created.returncode == 0, created.stderr
        except BaseException:
            cls.server.stop()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def test_every_function_is_immutable_strict_and_parallel_safe(self):
        result = self.server.query(
            "SELECT p.oid::regprocedure, provolatile, proisstrict, proparallel FROM pg_proc p\n"
            " WHERE proname LIKE 'slovy\\_%';\n")
        kinds = [f"slovy_{call}({arguments})|i|t|s" for call in ("money", "words")
                 for arguments in ("bigint", "bigint,text", "numeric", "numeric,text", "text",
                                   "text,text")]
        self.assertEqual((sorted(result.stdout.decode().split("\n")[:-1]), result.stderr),
                         (kinds, b""))

    def test_cases(self):
        for expression, expected in CASES:
            with self.subTest(expression=expression):
                result = self.server.query(f"SELECT {expression};\n")
                if isinstance(expected, tuple):
                    self.assertEqual((result.stdout, result.stderr.decode(), result.returncode),
                                     (b"", f"ERROR:  {expected[1]}\n", 3))
                else:
                    self.assertEqual((result.stdout.decode(), result.stderr, result.returncode),
                                     (expected + "\n", b"", 0))

    def test_null_gives_null(self):
        result = self.server.query(
            "SELECT slovy_money(NULL::numeric) IS NULL, slovy_words(NULL::bigint) IS NULL,\n"
            " slovy_money(NULL::text) IS NULL, slovy_money(5.0, NULL) IS NULL,\n"
            " slovy_words(NULL::text, 'lines') IS NULL;\n")
        self.assertEqual((result.stdout, result.stderr), (b"t|t|t|t|t\n", b""))

    def test_faktury_agree_with_numwords(self):
        texts = amounts(100_000, 20_250_105)
        pieces = [str(random.Random(k).randint(0, 10 ** 9)) for k in range(len(texts))]
        rows = "".join(f"{amount}\t{count}\n" for amount, count in zip(texts, pieces))
        loaded = self.server.query(
            "CREATE TABLE faktury (id serial PRIMARY KEY, castka numeric(14,2), kusy bigint);\n"
            "COPY faktury (castka, kusy) FROM STDIN;\n" + rows + "\\.\nANALYZE faktury;\n")
        self.assertEqual(loaded.stderr, b"")
        money = numwords_lines(["--money"], texts)
        words = numwords_lines(["--modern"], pieces)
        serial = self.server.query("SELECT slovy_money(castka) FROM faktury ORDER BY id;\n"
                                   "SELECT slovy_words(kusy, 'capital') FROM faktury ORDER BY id;\n")
        self.assertEqual(serial.stderr, b"")
        self.assertEqual(serial.stdout.decode().split("\n")[:-1],
                         money + [line[:1].upper() + line[1:] for line in words])
        parallel_settings = ("SET max_parallel_workers_per_gather = 4;\n"
                             "SET parallel_setup_cost = 0;\nSET parallel_tuple_cost = 0;\n"
                             "SET min_parallel_table_scan_size = 0;\n"
                             "SET force_parallel_mode = on;\n")
        query = "SELECT id, slovy_money(castka) FROM faktury"
        plan = self.server.query(parallel_settings + "EXPLAIN (ANALYZE, COSTS OFF, TIMING OFF, "
                                 f"SUMMARY OFF) {query};\n")
        self.assertRegex(plan.stdout.decode(), r"Workers Launched: [1-9]")
        self.assertIn("Parallel Seq Scan on faktury", plan.stdout.decode())
        parallel = self.server.query(parallel_settings + query + ";\n")
        self.assertEqual(parallel.stderr, b"")
        answers = sorted((int(line.split("|")[0]), line.split("|")[1])
                         for line in parallel.stdout.decode().split("\n")[:-1])
        self.assertEqual([words for _, words in answers], money)

    def test_an_error_stops_the_query(self):
        result = self.server.query(
            "SELECT slovy_money(castka) FROM (VALUES ('5'), ('1,5'), ('12 a')) AS t (castka);\n")
        self.assertEqual((result.stdout, result.stderr.decode(), result.returncode),
                         (b"", "ERROR:  not a number: '12 a'\n", 3))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[5:], verbosity=2)
