#!/usr/bin/env bash
# The ABI of the shared library: the names it exports, each with the version node it is defined
# in (name@@NODE), and the SONAME, against the list kept in the tree. A symbol gained, lost or in
# another node fails until the list (and, for a loss or a move, the SONAME) changes.
# Usage: check_exported_symbols.sh LIBRARY SYMBOL_LIST
set -euo pipefail
library=$1
list=$2

status=0
exported=$(nm -D --defined-only "$library" | awk '$2 ~ /^[TDRBVWiu]$/ { print $3 }' | sort -u)
if [ "$exported" != "$(sort -u "$list")" ]; then
  echo "The library exports other symbols than $list lists:" >&2
  diff <(sort -u "$list") <(echo "$exported") >&2 || true
  status=1
fi
soname=$(readelf -d "$library" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
if [ "$soname" != libslovy.so.1 ]; then
  echo "The library's SONAME is $soname, not libslovy.so.1" >&2
  status=1
fi
[ "$status" -eq 0 ] && echo "The library exports exactly the symbols of $(basename "$list")."
exit "$status"
