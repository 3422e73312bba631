"""The Python package against the library it loads: the examples of its documentation, every
keyword, the lists as Decimal pairs, the errors as SlovyError (a ValueError) and TypeError, and
calls re-entered from a signal handler and made from threads. Run against the installed package:
PYTHONPATH=PREFIX/lib/python3/dist-packages python3 -m unittest test_slovy"""

import doctest
import inspect
import pathlib
import os
import signal
import tempfile
import threading
import unittest
from decimal import Decimal
from unittest import mock

import slovy


class Words(unittest.TestCase):
    def test_integers_and_texts_in_each_spelling(self):
        cases = [
            ((1234,), {}, "tisíc dvě stě třicet čtyři"),
            (("1 234,56",), {}, "tisíc dvě stě třicet čtyři"),
            ((1234,), {"dos": True}, "jeden tisíc dvěstě třicet čtyři"),
            ((1234,), {"dos": True, "hundreds": True}, "dvanáctset třicet čtyři"),
            ((21,), {"joined": True}, "dvacetjedna"),
            ((-1000,), {"capital": True}, "Minus tisíc"),
            ((2_000_000,), {}, "dva miliony"),
            ((-3_000_000_000,), {}, "minus tři miliardy"),
            ((999_999_999_999,), {}, "devět set devadesát devět miliard devět set devadesát devět "
                                     "milionů devět set devadesát devět tisíc devět set devadesát "
                                     "devět"),
        ]
        for args, keywords, expected in cases:
            with self.subTest(args=args, keywords=keywords):
                self.assertEqual(slovy.words(*args, **keywords), expected)

    def test_whole_numbers_beyond_32_bits(self):
        cases = [
            (2**31, "dvě miliardy sto čtyřicet sedm milionů čtyři sta osmdesát tři tisíce šest "
                    "set čtyřicet osm"),
            (-2**31 - 1, "minus dvě miliardy sto čtyřicet sedm milionů čtyři sta osmdesát tři "
                         "tisíce šest set čtyřicet devět"),
            (2**32, "čtyři miliardy dvě stě devadesát čtyři miliony devět set šedesát sedm tisíc "
                    "dvě stě devadesát šest"),
        ]
        for number, expected in cases:
            with self.subTest(number=number):
                self.assertEqual(slovy.words(number), expected)

    def test_range_and_syntax_raise_value_error(self):
        for args, keywords in [((10**18,), {}), ((10**9,), {"dos": True}), ((2**70,), {}),
                               (("12a",), {}), ((1,), {"hundreds": True})]:
            with self.subTest(args=args, keywords=keywords):
                with self.assertRaises(ValueError):
                    slovy.words(*args, **keywords)


class Arguments(unittest.TestCase):
    def test_types_a_call_does_not_take(self):
        cases = [
            (slovy.words, True), (slovy.words, False), (slovy.words, 1.5), (slovy.words, None),
            (slovy.money_minor, True), (slovy.money_minor, "5"), (slovy.money_minor, 5.0),
            (slovy.money, 1.5), (slovy.money, None), (slovy.read, 2.5), (slovy.read, [1]),
            (slovy.cash_list, 2.5), (slovy.breakdown, None),
        ]
        for function, argument in cases:
            with self.subTest(function=function.__name__, argument=argument):
                with self.assertRaises(TypeError):
                    function(argument)

    def test_ints_beyond_64_bits_are_out_of_range(self):
        for function in (slovy.words, slovy.money_minor):
            for number in (2**63, -2**63 - 1, 2**64, 2**70):
                with self.subTest(function=function.__name__, number=number):
                    with self.assertRaises(slovy.SlovyError) as raised:
                        function(number)
                    self.assertEqual(raised.exception.problem,
                                     "the number is too large for the style")
                    self.assertIsNone(raised.exception.position)

    def test_the_public_names(self):
        self.assertEqual(sorted(slovy.__all__), [
            "CashList", "SlovyError", "breakdown", "cash_list", "money", "money_minor", "read",
            "words"])
        for name in slovy.__all__:
            self.assertTrue(hasattr(slovy, name), name)


class Errors(unittest.TestCase):
    def test_problem_position_and_message(self):
        cases = [
            (lambda: slovy.money("12a"), "the text is not a number", 2,
             "not a number: '12a'"),
            (lambda: slovy.read(b"1 2"), "the text is not a number", 3,
             "not a number: '1 2'"),
            (lambda: slovy.words("1e18"), "the number is too large for the style", None,
             "number too large: '1e18'"),
            (lambda: slovy.words(1, hundreds=True), "the call does not take that style", None,
             "the call does not take that style"),
            (lambda: slovy.cash_list("x", current=False), "the text is not a number", 0,
             "not a number: 'x'"),
            (lambda: slovy.money("EUR 12"), "the currency does not match", 0,
             "currency does not match: 'EUR 12'"),
            (lambda: slovy.cash_list("12 €"), "the currency does not match", 3,
             "currency does not match: '12 €'"),
        ]
        for call, problem, position, message in cases:
            with self.subTest(message=message):
                with self.assertRaises(slovy.SlovyError) as raised:
                    call()
                self.assertIsInstance(raised.exception, ValueError)
                self.assertEqual(raised.exception.problem, problem)
                self.assertEqual(raised.exception.position, position)
                self.assertEqual(str(raised.exception), message)

    def test_a_long_input_is_quoted_to_60_characters(self):
        with self.assertRaises(slovy.SlovyError) as raised:
            slovy.money("x" * 10_000_000)
        self.assertEqual(raised.exception.position, 0)
        self.assertEqual(str(raised.exception), "not a number: '" + "x" * 60 + "'")
        with self.assertRaises(slovy.SlovyError) as raised:
            slovy.read("1" * 60 + "x")
        self.assertEqual(raised.exception.position, 60)
        self.assertEqual(str(raised.exception), "not a number: '" + "1" * 60 + "'")
        with self.assertRaises(slovy.SlovyError) as raised:
            slovy.read("1" * 59 + "x")
        self.assertEqual(str(raised.exception), "not a number: '" + "1" * 59 + "x'")


    def test_the_problem_as_the_programs_say_it(self):
        cases = [
            (lambda: slovy.words(10**18), "number too large: '1000000000000000000'"),
            (lambda: slovy.words(2**70), "number too large: '1180591620717411303424'"),
            (lambda: slovy.words("1 000 000 000 000 000 000"),
             "number too large: '1 000 000 000 000 000 000'"),
            (lambda: slovy.words(10**9, dos=True), "number too large: '1000000000'"),
            (lambda: slovy.money("1e18"), "amount too large: '1e18'"),
            (lambda: slovy.money(Decimal("999999999999999999.995")),
             "amount too large: '999999999999999999.995'"),
            (lambda: slovy.money_minor(2**63), "amount too large: '9223372036854775808'"),
            (lambda: slovy.cash_list("1e15"), "amount too large: '1e15'"),
            (lambda: slovy.words("dvě"), "not a number: 'dvě'"),
            (lambda: slovy.words("1\t2\x7f"), "not a number: '1\\x092\\x7F'"),
            (lambda: slovy.read(b"12\x87"), "not a number: '12\\x87'"),
            (lambda: slovy.read(b"\xed\xa0\x80"), "not a number: '\\xED\\xA0\\x80'"),
            (lambda: slovy.money("5 Kč x"), "not a number: '5 Kč x'"),
            (lambda: slovy.money("12 €"), "currency does not match: '12 €'"),
            (lambda: slovy.money("12 Kč", currency="EUR"), "currency does not match: '12 Kč'"),
            (lambda: slovy.money("\x9b31m"), "not a number: '\\xC2\\x9B31m'"),
            (lambda: slovy.money("\u202e12"), "not a number: '\\xE2\\x80\\xAE12'"),
            (lambda: slovy.money("\u2066\u061c\u200f\u00a0x"),
             "not a number: '\\xE2\\x81\\xA6\\xD8\\x9C\\xE2\\x80\\x8F\u00a0x'"),
            (lambda: slovy.words("č" * 61), "not a number: '" + "č" * 60 + "'"),
        ]
        for call, message in cases:
            with self.subTest(message=message):
                with self.assertRaises(slovy.SlovyError) as raised:
                    call()
                self.assertEqual(str(raised.exception), message)

    def test_dos_reads_a_text_as_numwords_lines_does(self):
        self.assertEqual(slovy.words("1e3", dos=True), "jeden tisíc")
        self.assertEqual(slovy.words("1234.56", dos=True), "jeden tisíc dvěstě třicet čtyři")
        cases = [
            (lambda: slovy.words("1234,56", dos=True), 0, "not a number: '1234,56'"),
            (lambda: slovy.words("999999999.9999999999", dos=True), None,
             "number too large: '999999999.9999999999'"),
            (lambda: slovy.money("1234,56", dos=True), 0, "not a number: '1234,56'"),
            (lambda: slovy.money("1e9", dos=True), None, "amount too large: '1e9'"),
        ]
        for call, position, message in cases:
            with self.subTest(message=message):
                with self.assertRaises(slovy.SlovyError) as raised:
                    call()
                self.assertEqual(raised.exception.position, position)
                self.assertEqual(str(raised.exception), message)


class Money(unittest.TestCase):
    def test_every_wording_keyword(self):
        cases = [
            ({}, "tisíc dvě stě třicet čtyři koruny padesát šest haléřů"),
            ({"full_name": True}, "tisíc dvě stě třicet čtyři koruny české padesát šest haléřů"),
            ({"fraction": True}, "tisíc dvě stě třicet čtyři koruny 56/100"),
            ({"currency": "EUR"}, "tisíc dvě stě třicet čtyři eura padesát šest centů"),
            ({"capital": True}, "Tisíc dvě stě třicet čtyři koruny padesát šest haléřů"),
            ({"joined": True}, "tisícdvěstětřicetčtyři koruny padesátšest haléřů"),
        ]
        for keywords, expected in cases:
            with self.subTest(keywords=keywords):
                self.assertEqual(slovy.money("1 234,56", **keywords), expected)
        self.assertEqual(slovy.money(Decimal("1.005")), "jedna koruna jeden haléř")
        self.assertEqual(slovy.money_minor(201, currency="EUR"), "dvě eura jeden cent")
        self.assertEqual(slovy.money_minor(5_000_000_000), "padesát milionů korun")
        self.assertEqual(slovy.money_minor(2**40), "deset miliard devět set devadesát pět "
                         "milionů sto šestnáct tisíc dvě stě sedmdesát sedm korun sedmdesát šest "
                         "haléřů")

    def test_past_a_trillion_in_bilion_and_biliarda(self):
        cases = [
            (lambda: slovy.words(10**12), "bilion"),
            (lambda: slovy.words("2 000 000 000 000"), "dva biliony"),
            (lambda: slovy.words(5 * 10**15), "pět biliard"),
            (lambda: slovy.money("2000000000000.5"), "dva biliony korun padesát haléřů"),
            (lambda: slovy.money(Decimal("999999999999.995")), "bilion korun"),
            (lambda: slovy.money_minor(100 * 10**15, currency="EUR"), "biliarda eur"),
        ]
        for call, expected in cases:
            with self.subTest(expected=expected):
                self.assertEqual(call(), expected)

    def test_the_one_written_out(self):
        cases = [
            (lambda: slovy.words(1300000, with_one=True), "jeden milion tři sta tisíc"),
            (lambda: slovy.words("2 168", with_one=True), "dva tisíce jedno sto šedesát osm"),
            (lambda: slovy.money("1000", with_one=True), "jeden tisíc korun"),
            (lambda: slovy.money_minor(100000000, currency="EUR", with_one=True),
             "jeden milion eur"),
            (lambda: slovy.words(1000), "tisíc"),
        ]
        for call, expected in cases:
            with self.subTest(expected=expected):
                self.assertEqual(call(), expected)

    def test_the_longest_text_comes_back_whole(self):
        self.assertEqual(
            slovy.money("-444 444 444 444,44", full_name=True),
            "minus čtyři sta čtyřicet čtyři miliardy čtyři sta čtyřicet čtyři miliony čtyři sta "
            "čtyřicet čtyři tisíce čtyři sta čtyřicet čtyři koruny české čtyřicet čtyři haléře")

    def test_the_library_message_in_the_error(self):
        with self.assertRaisesRegex(ValueError, "^not a number: '12a'$"):
            slovy.money("12a")
        with self.assertRaisesRegex(ValueError, "too large"):
            slovy.money("1e18")
        with self.assertRaisesRegex(ValueError, "currency"):
            slovy.money("1", currency="USD")


class CashLists(unittest.TestCase):
    def test_todays_pieces_largest_first_without_zero_counts(self):
        self.assertEqual(slovy.breakdown("23456", current=True), [
            (Decimal("5000"), 4), (Decimal("2000"), 1), (Decimal("1000"), 1),
            (Decimal("200"), 2), (Decimal("50"), 1), (Decimal("5"), 1), (Decimal("1"), 1)])

    def test_the_whole_list_of_each_kind(self):
        self.assertEqual(slovy.cash_list("1 234,50"), slovy.CashList(
            amount=Decimal("1234.50"), rounded=Decimal("1235"),
            pieces=[(Decimal("1000"), 1), (Decimal("200"), 1), (Decimal("20"), 1),
                    (Decimal("10"), 1), (Decimal("5"), 1)],
            remainder=None))
        self.assertEqual(slovy.cash_list("0.35", current=False), slovy.CashList(
            amount=Decimal("0.35"), rounded=None,
            pieces=[(Decimal("0.20"), 1), (Decimal("0.10"), 1)], remainder=Decimal("0.05")))
        self.assertEqual(slovy.cash_list("-5").pieces, [])

    def test_a_negative_amount_is_negative_in_each_list(self):
        self.assertEqual(slovy.cash_list("-1 234,50"), slovy.CashList(
            amount=Decimal("-1234.50"), rounded=Decimal("-1235"), pieces=[], remainder=None))
        self.assertEqual(slovy.cash_list("-0.35", current=False), slovy.CashList(
            amount=Decimal("-0.35"), rounded=None, pieces=[], remainder=Decimal("0")))

    def test_errors(self):
        for text in ["1e15", "x"]:
            for current in (True, False):
                with self.subTest(text=text, current=current):
                    with self.assertRaises(ValueError):
                        slovy.cash_list(text, current=current)


class Reader(unittest.TestCase):
    def test_exact_values(self):
        self.assertEqual(slovy.read("1.234.567,89 Kč"), Decimal("1234567.89"))
        self.assertEqual(slovy.read(b"5e21"), Decimal("5e21"))
        with self.assertRaisesRegex(ValueError, "^not a number: '1 2'$") as raised:
            slovy.read("1 2")
        self.assertEqual(raised.exception.position, 3)


class Threads(unittest.TestCase):
    def test_each_thread_its_own_buffer(self):
        expected = {n: slovy.words(n) for n in range(0, 2000, 7)}
        wrong = []

        def spell():
            for n, words in expected.items():
                if slovy.words(n) != words:
                    wrong.append(n)

        threads = [threading.Thread(target=spell) for _ in range(8)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        self.assertEqual(wrong, [])

    def test_every_call_from_threads_at_once(self):
        calls = [
            (lambda: slovy.words(7), "sedm"),
            (lambda: slovy.money("1 234,56"), "tisíc dvě stě třicet čtyři koruny padesát šest "
                                               "haléřů"),
            (lambda: slovy.money_minor(201, currency="EUR"), "dvě eura jeden cent"),
            (lambda: slovy.read("1.234,50 Kč"), Decimal("1234.5")),
            (lambda: slovy.breakdown("0.35", current=False),
             [(Decimal("0.20"), 1), (Decimal("0.10"), 1)]),
        ]
        wrong = []

        def call_all():
            for _ in range(300):
                for call, expected in calls:
                    if call() != expected:
                        wrong.append(expected)

        threads = [threading.Thread(target=call_all) for _ in range(8)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        self.assertEqual(wrong, [])


class ReenteredFromASignalHandler(unittest.TestCase):
    @unittest.skipUnless(hasattr(signal, "setitimer"), "no interval timer")
    def test_a_handler_that_speaks_while_money_is_said(self):
        handled = []
        limit = 2000
        inside = []

        # A signal that comes while the handler runs leaves it alone: the handler re-enters the
        # module's calls, not itself.
        def speak(signum, frame):
            if inside:
                return
            inside.append(True)
            handled.append(slovy.words(7))
            if len(handled) >= limit:
                signal.setitimer(signal.ITIMER_REAL, 0)
            inside.pop()

        previous = signal.signal(signal.SIGALRM, speak)
        wrong = []
        try:
            signal.setitimer(signal.ITIMER_REAL, 0.00002, 0.00002)
            for _ in range(20_000):
                said = slovy.money("1 234,56")
                if said != "tisíc dvě stě třicet čtyři koruny padesát šest haléřů":
                    wrong.append(said)
        finally:
            signal.setitimer(signal.ITIMER_REAL, 0)
            signal.signal(signal.SIGALRM, previous)
        self.assertEqual(wrong, [])
        self.assertEqual(set(handled), {"sedm"} if handled else set())


class Keywords(unittest.TestCase):
    def test_every_keyword_is_one_the_readme_documents(self):
        readme = pathlib.Path(__file__).resolve().parents[2] / "README.md"
        text = readme.read_text(encoding="utf-8")
        section = text[text.index("The Python package `slovy`"):text.index("## In the browser")]
        for function in (slovy.words, slovy.money, slovy.money_minor, slovy.read,
                         slovy.breakdown, slovy.cash_list):
            for name, parameter in inspect.signature(function).parameters.items():
                if parameter.kind is not inspect.Parameter.KEYWORD_ONLY:
                    continue
                with self.subTest(function=function.__name__, keyword=name):
                    self.assertIn(f"{name}=", section)


class Documentation(unittest.TestCase):
    def test_the_examples_of_the_docstrings(self):
        failures, attempted = doctest.testmod(slovy, extraglobs={"slovy": slovy})
        self.assertEqual(failures, 0)
        self.assertGreaterEqual(attempted, 14)



class LibraryLookupOnWindows(unittest.TestCase):
    """Where the package, as if on Windows, looks for slovy.dll: beside itself, then in the
    library folder of its prefix, then by name, where the system's loader looks."""

    def test_slovy_dll_beside_the_package_then_in_the_prefix_then_by_name(self):
        library = slovy._library
        cases = [
            (["package/slovy.dll", "lib/slovy.dll"], "package/slovy.dll"),
            (["lib/slovy.dll"], "lib/slovy.dll"),
            ([], "slovy.dll"),
        ]
        for files, expected in cases:
            with self.subTest(files=files), tempfile.TemporaryDirectory() as folder:
                for file in ["package/_library.py"] + files:
                    path = pathlib.Path(folder, file)
                    path.parent.mkdir(exist_ok=True)
                    path.touch()
                loaded = []
                package_file = os.path.join(folder, "package", "_library.py")
                prefix_lib = os.path.join(folder, "lib")
                with mock.patch.object(library.os, "name", "nt"), \
                        mock.patch.object(library, "__file__", package_file), \
                        mock.patch.object(library, "_INSTALLED_LIBDIR", prefix_lib), \
                        mock.patch.object(library.ctypes.util, "find_library", lambda name: None), \
                        mock.patch.object(library.ctypes, "CDLL", loaded.append):
                    library._load()
                want = expected if expected == "slovy.dll" else os.path.join(folder, expected)
                self.assertEqual(loaded, [want])


if __name__ == "__main__":
    unittest.main()
