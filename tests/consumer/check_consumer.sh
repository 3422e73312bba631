#!/usr/bin/env bash
# Installs a configured build tree into a scratch prefix and builds the consumer there as another
# project would: with pkg-config and with find_package, against the shared and the static
# library; each build must run from the prefix alone and write expected_output.txt. The README's
# C example is built and run there as it stands.
# Usage: check_consumer.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build_dir=$(realpath "$1")
source_dir=$(realpath "$2")
here=$source_dir/tests/consumer

work=$(mktemp -d "${TMPDIR:-/tmp}/slovy-consumer.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
# The library directory of the prefix: lib, or lib/<multiarch triplet> as Debian has it.
libdir=$(dirname "$(dirname "$(find "$prefix" -name slovy.pc)")")

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# name, then the program: each must write the expected output and need only what it says.
check_run() {
  local name=$1 program=$2 linked
  if ! diff -u "$here/expected_output.txt" <("$program") >&2; then fail "$name wrote other output"; fi
  linked=$(readelf -d "$program" | grep -c 'NEEDED.*libslovy' || true)
  case $name in
    *shared*) [ "$linked" -eq 1 ] || fail "$name does not need libslovy.so.1" ;;
    *static*) [ "$linked" -eq 0 ] || fail "$name needs libslovy.so.1" ;;
  esac
}

export PKG_CONFIG_PATH=$libdir/pkgconfig
cc -std=c99 -Wall -Wextra -Wpedantic -Werror $(pkg-config --cflags slovy) "$here/consumer.c" \
  -o "$work/pkg-config-shared" $(pkg-config --libs slovy) -Wl,-rpath,"$libdir"
check_run pkg-config-shared "$work/pkg-config-shared"
# pkg-config --static adds what the static library needs (Libs.private); the library itself is
# taken from its archive.
static_libs=$(pkg-config --libs --static slovy | sed 's/-lslovy/-Wl,-Bstatic -lslovy -Wl,-Bdynamic/')
cc -std=c99 -Wall -Wextra -Wpedantic -Werror $(pkg-config --cflags slovy) "$here/consumer.c" \
  -o "$work/pkg-config-static" $static_libs
check_run pkg-config-static "$work/pkg-config-static"

for kind in shared static; do
  static=$([ "$kind" = static ] && echo ON || echo OFF)
  cmake -S "$here" -B "$work/cmake-$kind" -DCMAKE_PREFIX_PATH="$prefix" -DSLOVY_STATIC="$static" \
    -DCMAKE_BUILD_RPATH="$libdir" >/dev/null
  cmake --build "$work/cmake-$kind" >/dev/null
  check_run "find_package-$kind" "$work/cmake-$kind/consumer"
done

# The README's C example, built with the README's command and run against the scratch prefix.
mkdir "$work/readme"
bash "$here/readme_example.sh" "$source_dir/README.md" c >"$work/readme/example.c"
(cd "$work/readme" && cc example.c $(pkg-config --cflags --libs slovy))
diff -u <(bash "$here/readme_example.sh" "$source_dir/README.md" c output) \
  <(LD_LIBRARY_PATH=$libdir "$work/readme/a.out") >&2 || fail "the README's C example wrote other output"

[ "$failures" -eq 0 ] &&
  echo "The consumer builds and runs against the installed library four ways, and the README's C example too."
exit "$failures"
