#!/usr/bin/env bash
# Installs the build tree into a fresh prefix, checks that the stripped programs, the compressed
# man pages and the copyright file land in their usual places, runs the installed programs, and
# checks that the uninstall target takes every installed file away again.
# Usage: check_installed_programs.sh CMAKE READELF BUILD_DIR MAN_SOURCE_DIR
set -euo pipefail

cmake_command=$1
readelf=$2
build_dir=$3
man_source_dir=$4

prefix=$(mktemp -d "${TMPDIR:-/tmp}/installed-programs.XXXXXX")
trap 'rm -rf "$prefix"' EXIT

"$cmake_command" --install "$build_dir" --prefix "$prefix" >/dev/null

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

for program in numwords cashsplit; do
  if [ ! -x "$prefix/bin/$program" ]; then
    fail "bin/$program is not installed as an executable"
  elif "$readelf" -S -W "$prefix/bin/$program" | grep -Eq ' \.(symtab|comment) '; then
    fail "bin/$program is not stripped"
  fi
  page="share/man/man1/$program.1.gz"
  if [ ! -f "$prefix/$page" ]; then
    fail "$page is not installed"
  elif ! gzip -dc "$prefix/$page" | cmp -s - "$man_source_dir/$program.1"; then
    fail "$page does not hold its source"
  fi
  czech_page="share/man/cs/man1/$program.1.gz"
  if [ ! -f "$prefix/$czech_page" ]; then
    fail "$czech_page is not installed"
  elif ! gzip -dc "$prefix/$czech_page" | cmp -s - "$man_source_dir/cs/$program.1"; then
    fail "$czech_page does not hold its source"
  fi
done

copyright="$prefix/share/doc/czech-console-programs/copyright"
if ! grep -qx 'License: Expat' "$copyright" ||
  ! grep -qx 'Copyright: 2026 The numwords and cashsplit authors' "$copyright"; then
  fail "share/doc/czech-console-programs/copyright is missing or does not name the licence"
fi

# program|argument|the exact standard output, as printf %b reads it
runs=(
  'numwords|21|Slovy: dvacet jedna\r\n'
  'cashsplit|0.30|\r\nCastka:    0.30 Kc\r\nVycetka:\r\nHodnota  Ks  Kc\r\n----------------------\r\n   0.20    1     0.20\r\n   0.10    1     0.10\r\n----------------------\r\n'
)

for run in "${runs[@]}"; do
  IFS='|' read -r program argument expected <<<"$run"
  [ -x "$prefix/bin/$program" ] || continue
  status=0
  env -i ALPHABET=A "$prefix/bin/$program" "$argument" >"$prefix/stdout" 2>"$prefix/stderr" \
    </dev/null || status=$?
  printf '%b' "$expected" >"$prefix/expected"
  if ! cmp -s "$prefix/stdout" "$prefix/expected"; then
    fail "$program $argument wrote"
    od -c "$prefix/stdout" >&2
    echo "instead of" >&2
    od -c "$prefix/expected" >&2
  fi
  [ "$status" -eq 0 ] || fail "$program $argument exited with $status"
  [ ! -s "$prefix/stderr" ] || fail "$program $argument wrote to standard error: $(cat "$prefix/stderr")"
done

"$cmake_command" --build "$build_dir" --target uninstall >/dev/null
left=$(find "$prefix" -mindepth 2 -type f)
[ -z "$left" ] || fail "uninstall left $left"

[ "$failures" -eq 0 ]
