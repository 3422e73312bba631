"""Czech numbers and amounts in words, the Czech number notation and the cash breakdown of an
amount in crowns, from libslovy (libslovy.so.1) through ctypes.

    >>> import slovy
    >>> slovy.words(1234)
    'tisíc dvě stě třicet čtyři'
    >>> slovy.money("1 234,56", full_name=True)
    'tisíc dvě stě třicet čtyři koruny české padesát šest haléřů'

The defaults are today's spelling, crowns and today's notes and coins. A text that is no number,
a number too large for the style (an int beyond 64 bits too), or a style a call does not take
raises SlovyError, a ValueError, which says the problem as numwords does ("not a number:
'12a'"); an argument of a type a call does not take (a bool, a float) raises TypeError. Every
call may be made from many threads at once and from a signal handler: each has its own buffer.
"""

from __future__ import annotations

import ctypes
from decimal import Decimal
from typing import List, NamedTuple, NoReturn, Optional, Tuple, Union

from slovy import _library as _c

__all__ = ["words", "money", "money_minor", "read", "breakdown", "cash_list", "CashList",
           "SlovyError"]

# What the calls take as a text in the Czech notation.
Text = Union[str, bytes, bytearray, Decimal, int]

# The most characters of an input that an error message quotes.
_QUOTED = 60


class SlovyError(ValueError):
    """What the library refuses: its message (`problem`), the input, and the 0-based byte
    position where the input stops being a number (`position`, None where it has none). The
    error says the problem as numwords and cashsplit say it, with the input quoted as they quote
    it: its first 60 characters, every control byte and every byte that is not UTF-8 as \\xNN.

    >>> try:
    ...     slovy.money("12a")
    ... except slovy.SlovyError as error:
    ...     print(error.problem, error.position)
    ...     print(error)
    the text is not a number 2
    not a number: '12a'
    >>> print(slovy.SlovyError("the text is not a number", "1\\t2", 1, "not a number"))
    not a number: '1\\x092'
    """

    def __init__(self, problem: str, text: Optional[Text] = None,
                 position: Optional[int] = None, said: Optional[str] = None) -> None:
        super().__init__(problem, text, position)
        self.problem = problem
        self.text = text
        self.position = position
        self._said = said

    def __str__(self) -> str:
        if self._said is None:
            return self.problem
        return f"{self._said}: {_quoted(_input_bytes(self.text))}"


# The problems as the programs say them, before the quoted input.
_NOT_A_NUMBER = "not a number"
_NUMBER_TOO_LARGE = "number too large"
_AMOUNT_TOO_LARGE = "amount too large"
_WRONG_CURRENCY = "currency does not match"


def _input_bytes(text: Optional[Text]) -> bytes:
    if isinstance(text, (bytes, bytearray)):
        return bytes(text)
    return str(text).encode("utf-8", "surrogateescape")


def _character_length(data: bytes, at: int) -> int:
    """The bytes of the UTF-8 character at `at`, 0 where none starts there: no longer sequence
    than the character needs, no surrogate, nothing past U+10FFFF."""
    lead = data[at]
    length = 2 if 0xC2 <= lead <= 0xDF else 3 if 0xE0 <= lead <= 0xEF else \
        4 if 0xF0 <= lead <= 0xF4 else 0
    if length == 0:
        return 0
    try:
        data[at:at + length].decode("utf-8")
    except UnicodeDecodeError:
        return 0
    return length


# The characters a message writes as the \\xNN of their bytes, besides those below U+0020: DEL
# and the C1 controls, and the controls of the writing direction, so that a message shown on a
# terminal carries nothing that changes what follows it.
_ESCAPED = frozenset(range(0x7F, 0xA0)) | {0x061C, 0x200E, 0x200F} | \
    frozenset(range(0x202A, 0x202F)) | frozenset(range(0x2066, 0x206A))


def _escaped(character: bytes) -> str:
    return "".join(f"\\x{byte:02X}" for byte in character)


def _quoted(data: bytes) -> str:
    """An input as a message quotes it: between single quotes, its first 60 characters (of
    UTF-8, or a byte that is none), bytes that are not UTF-8 and the bytes of control
    characters as \\xNN."""
    parts = []
    at = 0
    while at < len(data) and len(parts) < _QUOTED:
        length = 1 if data[at] < 0x80 else _character_length(data, at)
        if not length:
            parts.append(_escaped(data[at:at + 1]))
            at += 1
            continue
        character = data[at:at + length]
        code = ord(character.decode("utf-8"))
        parts.append(_escaped(character) if code < 0x20 or code in _ESCAPED else chr(code))
        at += length
    return "'" + "".join(parts) + "'"


def _fail(code: int, text: Optional[Text] = None, position: Optional[int] = None,
          too_large: str = _NUMBER_TOO_LARGE) -> NoReturn:
    said = {_c.ERROR_SYNTAX: _NOT_A_NUMBER, _c.ERROR_RANGE: too_large,
            _c.ERROR_CURRENCY: _WRONG_CURRENCY}.get(code)
    placed = code in (_c.ERROR_SYNTAX, _c.ERROR_CURRENCY)
    raise SlovyError(_c.message(code), text, position if placed else None,
                     said if text is not None else None)


def _is_int(value: object) -> bool:
    return isinstance(value, int) and not isinstance(value, bool)


def _encoded(value: Text, what: str) -> bytes:
    """A text in the Czech notation as the library takes it: UTF-8 bytes."""
    if isinstance(value, (bytes, bytearray)):
        return bytes(value)
    if isinstance(value, str):
        return value.encode()
    if isinstance(value, Decimal) or _is_int(value):
        return str(value).encode()
    raise TypeError(f"{what} must be a str, bytes, Decimal or int, not {type(value).__name__}")


def _whole(number: int, what: str, too_large: str) -> int:
    if not _is_int(number):
        raise TypeError(f"{what} must be an int, not {type(number).__name__}")
    if not _c.INT64_MIN <= number <= _c.INT64_MAX:
        _fail(_c.ERROR_RANGE, number, too_large=too_large)
    return number


def _words_flags(dos: bool, hundreds: bool, joined: bool, capital: bool,
                 with_one: bool) -> int:
    # The library refuses the hundreds style without the DOS spelling.
    return (_c.DOS * bool(dos) | _c.HUNDREDS * bool(hundreds) | _c.JOINED * bool(joined)
            | _c.CAPITAL * bool(capital) | _c.WITH_ONE * bool(with_one))


def _money_flags(dos: bool, joined: bool, capital: bool, currency: str, full_name: bool,
                 fraction: bool, with_one: bool) -> int:
    if currency not in ("CZK", "EUR"):
        raise ValueError(f"unknown currency {currency!r}: CZK or EUR")
    return (_c.DOS * bool(dos) | _c.JOINED * bool(joined) | _c.CAPITAL * bool(capital)
            | _c.EUR * (currency == "EUR") | _c.FULL_NAME * bool(full_name)
            | _c.FRACTION * bool(fraction) | _c.WITH_ONE * bool(with_one))


def _call_text(function: _c.Function, text: Text, what: str, flags: int,
               too_large: str) -> str:
    data = _encoded(text, what)
    buf = ctypes.create_string_buffer(_c.WIDE_WORDS_SIZE)
    error_at = ctypes.c_size_t()
    code = function(data, len(data), flags, buf, _c.WIDE_WORDS_SIZE, None, ctypes.byref(error_at))
    if code:
        _fail(code, text, error_at.value, too_large)
    return buf.value.decode()


def _call_whole(function: _c.Function, number: int, flags: int, too_large: str) -> str:
    buf = ctypes.create_string_buffer(_c.WIDE_WORDS_SIZE)
    code = function(number, flags, buf, _c.WIDE_WORDS_SIZE, None)
    if code:
        _fail(code, number, too_large=too_large)
    return buf.value.decode()


def words(number: Text, *, dos: bool = False, hundreds: bool = False, joined: bool = False,
          capital: bool = False, with_one: bool = False) -> str:
    """The words of an int, or of the whole part of a text in the Czech notation; with dos=True
    of a text as the DOS programs read it (1234.56, 1e3, no groups and no decimal comma), the
    words of `numwords --lines`; with with_one=True the one written out in today's spelling.

    >>> slovy.words(21, joined=True)
    'dvacetjedna'
    >>> slovy.words(1300000, with_one=True)
    'jeden milion tři sta tisíc'
    >>> slovy.words("1234.56", dos=True, hundreds=True)
    'dvanáctset třicet čtyři'
    >>> slovy.words(True)
    Traceback (most recent call last):
    TypeError: number must be a str, bytes, Decimal or int, not bool
    """
    flags = _words_flags(dos, hundreds, joined, capital, with_one)
    if _is_int(number):
        return _call_whole(_c.slovy_words_wide, _whole(number, "number", _NUMBER_TOO_LARGE), flags,
                           _NUMBER_TOO_LARGE)
    return _call_text(_c.slovy_words_text_wide, number, "number", flags, _NUMBER_TOO_LARGE)


def money(amount: Text, *, dos: bool = False, joined: bool = False, capital: bool = False,
          currency: str = "CZK", full_name: bool = False, fraction: bool = False,
          with_one: bool = False) -> str:
    """An amount in words, from a text in the Czech notation (or a Decimal), rounded to whole
    hundredths from the digits as written, halves away from zero; with dos=True a text read as
    the DOS programs read a number, into their real type, and spelt in the DOS spelling.

    >>> slovy.money(Decimal("1.005"))
    'jedna koruna jeden haléř'
    >>> slovy.money("2,5", currency="EUR", fraction=True)
    'dvě eura 50/100'
    """
    flags = _money_flags(dos, joined, capital, currency, full_name, fraction, with_one)
    return _call_text(_c.slovy_money_wide, amount, "amount", flags, _AMOUNT_TOO_LARGE)


def money_minor(hundredths: int, *, dos: bool = False, joined: bool = False,
                capital: bool = False, currency: str = "CZK", full_name: bool = False,
                fraction: bool = False, with_one: bool = False) -> str:
    """An amount of whole hundredths (haléře or cents) in words.

    >>> slovy.money_minor(201, currency="EUR")
    'dvě eura jeden cent'
    """
    flags = _money_flags(dos, joined, capital, currency, full_name, fraction, with_one)
    return _call_whole(_c.slovy_money_minor_wide,
                       _whole(hundredths, "hundredths", _AMOUNT_TOO_LARGE), flags,
                       _AMOUNT_TOO_LARGE)


def read(text: Text) -> Decimal:
    """The exact value of a number in the Czech notation, as a Decimal.

    >>> slovy.read("1.234.567,89 Kč")
    Decimal('1234567.89')
    """
    data = _encoded(text, "text")
    buf = ctypes.create_string_buffer(_c.VALUE_SIZE)
    error_at = ctypes.c_size_t()
    code = _c.slovy_read(data, len(data), buf, _c.VALUE_SIZE, None, ctypes.byref(error_at))
    if code:
        _fail(code, text, error_at.value)
    return Decimal(buf.value.decode())


Pieces = List[Tuple[Decimal, int]]


class CashList(NamedTuple):
    """A cash list: the amount as it shows, the rounded amount (today's list; None for the DOS
    list), the pieces as (denomination, count) pairs, and the remainder (the DOS list; None for
    today's), every amount a Decimal in crowns."""

    amount: Decimal
    rounded: Optional[Decimal]
    pieces: Pieces
    remainder: Optional[Decimal]


def _crowns(halere: int, negative: bool = False) -> Decimal:
    """Haléře as crowns with two decimals: 123450 is 1234.50."""
    value = Decimal(halere).scaleb(-2)
    return -value if negative else value


def _denomination(halere: int) -> Decimal:
    """A denomination as it is named: 5000, 0.50."""
    return Decimal(halere // 100) if halere % 100 == 0 else Decimal(halere).scaleb(-2)


def cash_list(amount: Text, *, current: bool = True) -> CashList:
    """The cash list of an amount in the Czech notation below 10^15 Kč: today's (rounded to
    whole crowns, 5000 Kč to 1 Kč) or, with current=False, the DOS list (5000 Kč to 0.10 Kč,
    counted as the DOS program counted, with its exact remainder).

    >>> slovy.cash_list("0.35", current=False)
    CashList(amount=Decimal('0.35'), rounded=None, pieces=[(Decimal('0.20'), 1), (Decimal('0.10'), 1)], remainder=Decimal('0.05'))
    """
    data = _encoded(amount, "amount")
    cash = _c.CashListStruct()
    cash.size = ctypes.sizeof(cash)
    error_at = ctypes.c_size_t()
    code = _c.slovy_cash_list(data, len(data), 0 if current else _c.DOS, ctypes.byref(cash),
                              ctypes.byref(error_at))
    if code:
        _fail(code, amount, error_at.value, _AMOUNT_TOO_LARGE)
    rows = cash.rows[:cash.count]
    negative = bool(cash.negative)
    return CashList(
        amount=_crowns(cash.amount, negative),
        rounded=_crowns(cash.rounded, negative) if current else None,
        pieces=[(_denomination(row.denomination), row.pieces) for row in rows if row.pieces],
        remainder=None if current else _crowns(cash.remainder))


def breakdown(amount: Text, *, current: bool = True) -> Pieces:
    """The pieces of an amount's cash list, (denomination, count) pairs, largest first.

    >>> slovy.breakdown("1 234,50")
    [(Decimal('1000'), 1), (Decimal('200'), 1), (Decimal('20'), 1), (Decimal('10'), 1), (Decimal('5'), 1)]
    """
    return cash_list(amount, current=current).pieces
