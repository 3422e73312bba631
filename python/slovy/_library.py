"""libslovy.so.1 (slovy.dll on Windows) as the package calls it: the library loaded, each call
with its C types, and what the library says at run time about its sizes, flags and list
layout."""

from __future__ import annotations

import ctypes
import ctypes.util
import os
from typing import Any, Callable, Optional

# The library directory of the prefix this package was installed into; `cmake --install` sets it.
_INSTALLED_LIBDIR: Optional[str] = None

# The library's codes and the sizes it is asked about, as its header numbers them.
OK = 0
ERROR_RANGE = 3
ERROR_SYNTAX = 4
ERROR_CURRENCY = 6
_SIZE_VALUE = 2
_SIZE_CASH_LIST = 3
_SIZE_WIDE_WORDS = 4

INT64_MIN = -(2**63)
INT64_MAX = 2**63 - 1


def _library_file() -> str:
    """The library's file name on this system: slovy.dll on Windows, else its SONAME."""
    return "slovy.dll" if os.name == "nt" else "libslovy.so.1"


def _load() -> ctypes.CDLL:
    """The library beside this file, then in the prefix it was installed with, then wherever
    the system loader finds it."""
    name = _library_file()
    places = [os.path.join(os.path.dirname(os.path.abspath(__file__)), name)]
    if _INSTALLED_LIBDIR:
        places.append(os.path.join(_INSTALLED_LIBDIR, name))
    for place in places:
        if os.path.exists(place):
            return ctypes.CDLL(place)
    return ctypes.CDLL(ctypes.util.find_library("slovy") or name)


lib = _load()

_text = ctypes.c_char_p
_buffer = ctypes.POINTER(ctypes.c_char)
_size = ctypes.c_size_t
_size_out = ctypes.POINTER(ctypes.c_size_t)
_flags = ctypes.c_uint


class CashRow(ctypes.Structure):
    """struct slovy_cash_row."""

    _fields_ = [("denomination", ctypes.c_uint64), ("pieces", ctypes.c_uint64)]


def _cash_list_type(rows: int) -> type:
    """struct slovy_cash_list with room for `rows` rows."""

    class CashListOfRows(ctypes.Structure):
        _fields_ = [
            ("size", ctypes.c_size_t),
            ("negative", ctypes.c_int),
            ("amount", ctypes.c_uint64),
            ("rounded", ctypes.c_uint64),
            ("remainder", ctypes.c_uint64),
            ("count", ctypes.c_size_t),
            ("rows", CashRow * rows),
        ]

    return CashListOfRows


def _prototype(name: str, restype: Any, *argtypes: Any) -> Callable[..., Any]:
    function = getattr(lib, name)
    function.restype = restype
    function.argtypes = list(argtypes)
    return function


slovy_words_wide = _prototype("slovy_words_wide", ctypes.c_int, ctypes.c_int64, _flags, _buffer,
                              _size, _size_out)
slovy_words_text_wide = _prototype("slovy_words_text_wide", ctypes.c_int, _text, _size, _flags,
                                   _buffer, _size, _size_out, _size_out)
slovy_money_wide = _prototype("slovy_money_wide", ctypes.c_int, _text, _size, _flags, _buffer,
                              _size, _size_out, _size_out)
slovy_money_minor_wide = _prototype("slovy_money_minor_wide", ctypes.c_int, ctypes.c_int64,
                                    _flags, _buffer, _size, _size_out)
slovy_read = _prototype("slovy_read", ctypes.c_int, _text, _size, _buffer, _size, _size_out,
                        _size_out)
slovy_error_message = _prototype("slovy_error_message", ctypes.c_char_p, ctypes.c_int)
slovy_size = _prototype("slovy_size", ctypes.c_size_t, ctypes.c_int)
slovy_flag = _prototype("slovy_flag", ctypes.c_uint, ctypes.c_char_p)
slovy_cash_list = _prototype("slovy_cash_list", ctypes.c_int, _text, _size, _flags,
                             ctypes.c_void_p, _size_out)

WIDE_WORDS_SIZE: int = slovy_size(_SIZE_WIDE_WORDS)
VALUE_SIZE: int = slovy_size(_SIZE_VALUE)


def _flag(name: str) -> int:
    flag: int = slovy_flag(name.encode())
    if not flag:
        raise ImportError(f"libslovy has no style option {name!r}")
    return flag


DOS = _flag("dos")
HUNDREDS = _flag("hundreds")
JOINED = _flag("joined")
CAPITAL = _flag("capital")
EUR = _flag("eur")
FULL_NAME = _flag("full-name")
FRACTION = _flag("fraction")
WITH_ONE = _flag("with-one")

# The library's own list: every row it can give, as many as its size holds after the fields.
CashListStruct = _cash_list_type(
    (slovy_size(_SIZE_CASH_LIST) - _cash_list_type(0).rows.offset) // ctypes.sizeof(CashRow))


def message(code: int) -> str:
    """The library's text for a code."""
    text: bytes = slovy_error_message(code)
    return text.decode()


# A call of the library, as the package's functions take one.
Function = Callable[..., int]
