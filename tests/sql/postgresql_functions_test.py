"""The PostgreSQL extension on a server of its own: PostgreSQL 15 started in a temporary folder
(as a plain user where the test runs as root, since initdb refuses root; on a Unix socket in that
folder, no TCP), over a copy of the server's programs whose share and library folders hold the
extension beside the server's own; stopped at the end, also on a failure. CREATE EXTENSION slovy,
then: the functions' kinds, a table of cases written by hand, NULL, and 100,000 rows of faktury
against numwords --money --lines, also in a forced parallel query.

Usage: postgresql_functions_test.py EXTENSION_FOLDER SOURCE_FOLDER NUMWORDS POSTGRESQL_BIN
"""

import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

EXTENSION, SOURCE, NUMWORDS, SERVER_BIN = sys.argv[1:5]
ENVIRONMENT = {**os.environ, "ALPHABET": "U", "LC_ALL": "C.UTF-8"}
PREFIX = "usr/lib/postgresql/15"
SHARE = "usr/share/postgresql/15"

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


class Server:
    """A PostgreSQL 15 of the test's own, in a temporary folder that its user owns."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="slovy-pg-")
        self.user = [] if os.getuid() != 0 else ["setpriv", "--reuid=nobody", "--regid=nogroup",
                                                 "--clear-groups", "--"]
        self.started = False
        try:
            self._start()
        except BaseException:
            self.stop()
            raise

    def _start(self):
        root = os.path.join(self.folder, "root")
        bin_folder = os.path.join(root, PREFIX, "bin")
        os.makedirs(bin_folder)
        for program in ("postgres", "initdb", "pg_ctl", "psql"):
            shutil.copy2(os.path.join(SERVER_BIN, program), bin_folder)
        self.bin = bin_folder
        self._mirror(os.path.join(SERVER_BIN, "..", "lib"), os.path.join(root, PREFIX, "lib"),
                     [os.path.join(EXTENSION, "slovy.so")])
        share = os.path.join(root, SHARE)
        self._mirror("/" + SHARE, share, [])
        os.unlink(os.path.join(share, "extension"))
        self._mirror("/" + SHARE + "/extension", os.path.join(share, "extension"),
                     [os.path.join(SOURCE, "sql/postgresql", name)
                      for name in ("slovy.control", "slovy--1.0.sql")])
        if self.user:
            subprocess.run(["chown", "-R", "nobody:nogroup", self.folder], check=True)
        self.data = os.path.join(self.folder, "data")
        self._run("initdb", "--no-sync", "-U", "postgres", "--auth=trust", "-E", "UTF8",
                  "--locale=C.UTF-8", "-D", self.data)
        self._run("pg_ctl", "-w", "-D", self.data, "-l", os.path.join(self.folder, "log"), "-o",
                  f"-k {self.folder} -c listen_addresses='' -c max_worker_processes=8 "
                  "-c max_parallel_workers=8 -c fsync=off", "start")
        self.started = True

    @staticmethod
    def _mirror(source, target, copies):
        """The folder `target` of links to every entry of `source`, and copies of `copies`."""
        os.makedirs(target)
        for name in os.listdir(source):
            os.symlink(os.path.realpath(os.path.join(source, name)), os.path.join(target, name))
        for path in copies:
            shutil.copy2(path, target)

    def _run(self, program, *arguments):
        return subprocess.run([*self.user, os.path.join(self.bin, program), *arguments],
                              capture_output=True, check=True, cwd=self.folder)

    def query(self, sql):
        return subprocess.run([*self.user, os.path.join(self.bin, "psql"), "-X", "-A", "-t", "-q",
                               "-v", "ON_ERROR_STOP=1", "-h", self.folder, "-U", "postgres",
                               "-d", "postgres"], input=sql.encode(), capture_output=True,
                              cwd=self.folder, check=False)

    def stop(self):
        if self.started:
            self._run("pg_ctl", "-D", self.data, "-m", "immediate", "stop")
        shutil.rmtree(self.folder)


class PostgresqlTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server()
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
