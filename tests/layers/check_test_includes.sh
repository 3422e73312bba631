#!/usr/bin/env bash
# Fails when a test folder reaches into another one: a folder of tests/ includes test headers of
# its own and of tests/support only, tests/support only its own, and fuzz/ only tests/support.
#
# Usage: check_test_includes.sh SOURCE_DIRECTORY
set -euo pipefail
cd "$1"

status=0
for file in tests/*/*.h tests/*/*.cpp fuzz/*.h fuzz/*.cpp; do
  [ -e "$file" ] || continue
  folder=$(dirname "$file")
  while IFS= read -r header; do
    included=$(dirname "$header")
    [ "$included" = "$folder" ] || [ "$included" = "tests/support" ] && continue
    echo "$file includes $header, from another test folder" >&2
    status=1
  done < <(sed -n 's/^#include "\(tests\/[^"]*\)".*/\1/p' "$file")
done
[ "$status" -eq 0 ] && echo "Every test folder includes only its own headers and tests/support."
exit "$status"
