"""Czech numbers and amounts in words, the Czech number notation and the cash breakdown of an
amount in crowns, from libslovy (libslovy.so.1) through ctypes.

    >>> import slovy
    >>> slovy.words(1234)
    'tisíc dvě stě třicet čtyři'
    >>> slovy.money("1 234,56", full_name=True)
    'tisíc dvě stě třicet čtyři koruny české padesát šest haléřů'

The defaults are today's spelling, crowns and today's notes and coins. A text that is no
number, a number too large for the style, or a style a call does not take raises ValueError with
the library's message.
"""

import ctypes
import ctypes.util
import os
import threading
from collections import namedtuple
from decimal import Decimal

__all__ = ["words", "money", "read", "breakdown", "cash_list", "CashList"]

# The library directory of the prefix this file was installed into; `cmake --install` sets it.
_INSTALLED_LIBDIR = None

_DOS = 0x01
_HUNDREDS = 0x02
_JOINED = 0x04
_CAPITAL = 0x08
_EUR = 0x10
_FULL_NAME = 0x20
_FRACTION = 0x40

_WORDS_SIZE = 256
_VALUE_SIZE = 280
_DENOMINATIONS_MAX = 17


class _Cash(ctypes.Structure):
    _fields_ = [
        ("negative", ctypes.c_int),
        ("amount", ctypes.c_uint64),
        ("rounded", ctypes.c_uint64),
        ("remainder", ctypes.c_uint64),
        ("count", ctypes.c_int),
        ("denominations", ctypes.c_uint64 * _DENOMINATIONS_MAX),
        ("pieces", ctypes.c_uint64 * _DENOMINATIONS_MAX),
    ]


def _load():
    """The library next to this file, then in the prefix it was installed with, then wherever
    the system loader finds it."""
    places = [os.path.join(os.path.dirname(os.path.abspath(__file__)), "libslovy.so.1")]
    if _INSTALLED_LIBDIR:
        places.append(os.path.join(_INSTALLED_LIBDIR, "libslovy.so.1"))
    for place in places:
        if os.path.exists(place):
            return ctypes.CDLL(place)
    return ctypes.CDLL(ctypes.util.find_library("slovy") or "libslovy.so.1")


_lib = _load()
# The calls go without argtypes: ctypes then passes a Python int as a C int, which libffi widens
# with its sign to the 64 bits of an int64_t or size_t argument, and bytes, buffers and None as
# pointers, at a third of the cost of converting through argtypes. A whole number beyond 32 bits
# goes as a c_int64.
for _function in ("slovy_words", "slovy_words_text", "slovy_money", "slovy_money_minor",
                  "slovy_read", "slovy_breakdown"):
    getattr(_lib, _function).restype = ctypes.c_int
_lib.slovy_error_message.restype = ctypes.c_char_p
_words = _lib.slovy_words
_words_text = _lib.slovy_words_text
_money = _lib.slovy_money
_money_minor = _lib.slovy_money_minor
_SYNTAX = 4
_RANGE = 3
_INT32 = 2**31
_INT64 = 2**63

# One buffer per thread, made once: a call then costs one trip into the library.
_per_thread = threading.local()


def _buffer():
    try:
        return _per_thread.buffer
    except AttributeError:
        _per_thread.buffer = ctypes.create_string_buffer(_VALUE_SIZE)
        return _per_thread.buffer


def _fail(code, text=None, error_at=None):
    message = _lib.slovy_error_message(code).decode()
    if error_at is not None:
        message = f"{message}: {text!r} at {error_at}"
    raise ValueError(message)


def _text(value):
    if isinstance(value, (bytes, bytearray)):
        return bytes(value)
    return str(value).encode()


def _whole(number):
    """A whole number as the calls take it, or None beyond 64 bits."""
    if -_INT32 <= number < _INT32:
        return number
    if -_INT64 <= number < _INT64:
        return ctypes.c_int64(number)
    return None


def _words_flags(dos, hundreds, joined, capital):
    # The library refuses the hundreds style without the DOS spelling.
    return (_DOS * bool(dos) | _HUNDREDS * bool(hundreds) | _JOINED * bool(joined)
            | _CAPITAL * bool(capital))


def _money_flags(dos, joined, capital, currency, full_name, fraction):
    if currency not in ("CZK", "EUR"):
        raise ValueError(f"unknown currency {currency!r}: CZK or EUR")
    return (_DOS * bool(dos) | _JOINED * bool(joined) | _CAPITAL * bool(capital)
            | _EUR * (currency == "EUR") | _FULL_NAME * bool(full_name)
            | _FRACTION * bool(fraction))


def _call_text(function, text, flags, size):
    buf = _buffer()
    data = _text(text)
    code = function(data, len(data), flags, buf, size, None, None)
    if code:
        if code == _SYNTAX:
            error_at = ctypes.c_size_t()
            function(data, len(data), flags, buf, size, None, ctypes.byref(error_at))
            _fail(code, text, error_at.value)
        _fail(code)
    return buf.value.decode()


def _call_whole(function, number, flags):
    buf = _buffer()
    whole = _whole(number)
    code = function(whole, flags, buf, _WORDS_SIZE, None) if whole is not None else _RANGE
    if code:
        _fail(code)
    return buf.value.decode()


def words(number, *, dos=False, hundreds=False, joined=False, capital=False):
    """The words of an int, or of the whole part of a text in the Czech notation."""
    flags = _words_flags(dos, hundreds, joined, capital) if dos or hundreds or joined or capital \
        else 0
    # The common call, an int of 32 bits, goes straight; every other through the general path.
    if number.__class__ is int and -_INT32 <= number < _INT32:
        try:
            buf = _per_thread.buffer
        except AttributeError:
            buf = _buffer()
        code = _words(number, flags, buf, _WORDS_SIZE, None)
        if not code:
            return buf.value.decode()
        _fail(code)
    if isinstance(number, int):
        return _call_whole(_words, number, flags)
    return _call_text(_words_text, number, flags, _WORDS_SIZE)


def money(amount, *, dos=False, joined=False, capital=False, currency="CZK", full_name=False,
          fraction=False):
    """An amount in words, from a text in the Czech notation (or a Decimal), rounded to whole
    hundredths from the digits as written, halves away from zero."""
    flags = _money_flags(dos, joined, capital, currency, full_name, fraction)
    return _call_text(_money, amount, flags, _WORDS_SIZE)


def money_minor(hundredths, *, dos=False, joined=False, capital=False, currency="CZK",
                full_name=False, fraction=False):
    """An amount of whole hundredths (haléře or cents) in words."""
    flags = _money_flags(dos, joined, capital, currency, full_name, fraction)
    return _call_whole(_money_minor, hundredths, flags)


def read(text):
    """The exact value of a number in the Czech notation, as a Decimal."""
    buf = _buffer()
    data = _text(text)
    error_at = ctypes.c_size_t()
    code = _lib.slovy_read(data, len(data), buf, _VALUE_SIZE, None, ctypes.byref(error_at))
    if code:
        _fail(code, text, error_at.value if code == _SYNTAX else None)
    return Decimal(buf.value.decode())


CashList = namedtuple("CashList", "amount rounded pieces remainder")
CashList.__doc__ = """A cash list: the amount as it shows, the rounded amount (today's list; None
for the DOS list), the pieces as (denomination, count) pairs, and the remainder (the DOS list;
None for today's), every amount a Decimal in crowns."""

def _crowns(halere, negative=False):
    """Haléře as crowns with two decimals: 123450 is 1234.50."""
    value = Decimal(halere).scaleb(-2)
    return -value if negative else value


def _denomination(halere):
    """A denomination as it is named: 5000, 0.50."""
    return Decimal(halere // 100) if halere % 100 == 0 else Decimal(halere).scaleb(-2)


def cash_list(amount, *, current=True):
    """The cash list of an amount in the Czech notation below 10^15 Kč: today's (rounded to whole
    crowns, 5000 Kč to 1 Kč) or, with current=False, the DOS list (5000 Kč to 0.10 Kč, counted
    as the DOS program counted, with its exact remainder)."""
    cash = _Cash()
    error_at = ctypes.c_size_t()
    data = _text(amount)
    code = _lib.slovy_breakdown(data, len(data), 0 if current else _DOS, ctypes.byref(cash),
                                ctypes.byref(error_at))
    if code:
        _fail(code, amount, error_at.value if code == _SYNTAX else None)
    pieces = [(_denomination(cash.denominations[k]), cash.pieces[k]) for k in range(cash.count)
              if cash.pieces[k]]
    negative = bool(cash.negative)
    return CashList(
        amount=_crowns(cash.amount, negative),
        rounded=_crowns(cash.rounded, negative) if current else None,
        pieces=pieces,
        remainder=None if current else _crowns(cash.remainder))


def breakdown(amount, *, current=True):
    """The pieces of an amount's cash list, (denomination, count) pairs, largest first."""
    return cash_list(amount, current=current).pieces
