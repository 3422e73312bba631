#!/usr/bin/env bash
# The shared library as built, before it is stripped, holds only code that a slovy_* call
# reaches: none of the spreadsheet rows and fields nor of the programs' writers, which the
# objects it shares with the programs also hold. Its symbol table names every function and
# constant left, local ones included. The real type's Real::FromFields, which the DOS reader
# reaches, builds a value from its bit fields and is no spreadsheet field.
# Usage: check_unreached_code.sh LIBRARY
set -euo pipefail
library=$1

symbols=$(nm -C --defined-only "$library")
[ -n "$symbols" ] || { echo "$library has no symbol table" >&2; exit 1; }
unreached=$(grep -iE 'csv|field|CashListWriter|ListLines|TextAsWritten|RowHandler' <<<"$symbols" |
  grep -v 'Real::FromFields(' || true)
if [ -n "$unreached" ]; then
  echo "$library holds code that no slovy_* call reaches:" >&2
  echo "$unreached" >&2
  exit 1
fi
echo "$library holds no spreadsheet or writer code."
