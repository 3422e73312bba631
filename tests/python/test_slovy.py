"""The Python module against the library it loads: the examples of its documentation, every
keyword, the lists as Decimal pairs, and the errors as ValueError. Run against the installed
module: PYTHONPATH=PREFIX/lib/python3/dist-packages python3 -m unittest test_slovy"""

import threading
import unittest
from decimal import Decimal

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
            ((True,), {}, "jedna"),
            ((999_999_999_999,), {}, "devět set devadesát devět miliard devět set devadesát devět "
                                     "milionů devět set devadesát devět tisíc devět set devadesát "
                                     "devět"),
        ]
        for args, keywords, expected in cases:
            with self.subTest(args=args, keywords=keywords):
                self.assertEqual(slovy.words(*args, **keywords), expected)

    def test_range_and_syntax_raise_value_error(self):
        for args, keywords in [((10**12,), {}), ((10**9,), {"dos": True}), ((2**70,), {}),
                               (("12a",), {}), ((1,), {"hundreds": True})]:
            with self.subTest(args=args, keywords=keywords):
                with self.assertRaises(ValueError):
                    slovy.words(*args, **keywords)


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

    def test_the_library_message_in_the_error(self):
        with self.assertRaisesRegex(ValueError, "not a number: '12a' at 2"):
            slovy.money("12a")
        with self.assertRaisesRegex(ValueError, "too large"):
            slovy.money("1e12")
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
        with self.assertRaisesRegex(ValueError, "at 3"):
            slovy.read("1 2")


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


if __name__ == "__main__":
    unittest.main()
