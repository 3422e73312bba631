#!/usr/bin/env bash
# A program built against libslovy 1.0 runs against today's libslovy.so.1. The consumer, which
# calls only the 1.0 functions, is linked against a libslovy.so.1 that exports just those, in the
# node LIBSLOVY_1 (made from the static library with the 1.0 version script); each of its
# references to the library must then name LIBSLOVY_1, and run against today's library it must
# write the consumer's expected output.
# Usage: check_old_consumer.sh STATIC_LIBRARY SHARED_LIBRARY SOURCE_DIR
set -euo pipefail
static_library=$(realpath "$1")
shared_library=$(realpath "$2")
source_dir=$(realpath "$3")

work=$(mktemp -d "${TMPDIR:-/tmp}/slovy-old-consumer.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/1.0" "$work/today"
c++ -shared -o "$work/1.0/libslovy.so.1" -Wl,-soname,libslovy.so.1 \
  -Wl,--whole-archive "$static_library" -Wl,--no-whole-archive \
  -Wl,--version-script="$source_dir/tests/libslovy/abi_1_0/slovy_1_0.map"
ln -s libslovy.so.1 "$work/1.0/libslovy.so"
cc -std=c99 -Wall -Wextra -Wpedantic -Werror -I"$source_dir/libslovy" \
  "$source_dir/tests/consumer/consumer.c" -o "$work/consumer" -L"$work/1.0" -lslovy

failures=0
references=$(nm -D --undefined-only "$work/consumer" | awk '$2 ~ /^slovy_/ { print $2 }')
[ -n "$references" ] || { echo "FAIL: the consumer refers to no slovy_* function" >&2; exit 1; }
if grep -v '@LIBSLOVY_1$' <<<"$references" >&2; then
  echo "FAIL: these references of the consumer do not name LIBSLOVY_1" >&2
  failures=$((failures + 1))
fi
cp "$shared_library" "$work/today/libslovy.so.1"
if ! diff -u "$source_dir/tests/consumer/expected_output.txt" \
    <(LD_LIBRARY_PATH=$work/today "$work/consumer") >&2; then
  echo "FAIL: the consumer built against 1.0 wrote other output against today's library" >&2
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] &&
  echo "The consumer built against the 1.0 ABI runs against today's library, its references all LIBSLOVY_1."
exit "$failures"
