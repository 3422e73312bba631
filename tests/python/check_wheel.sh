#!/usr/bin/env bash
# The wheel as a user meets it: scripts/build-wheel makes it from the build, and
# `pip install --no-index` puts it into a clean venv of the given python3, with no system site
# packages, no loader path and no package index. There the package loads the library the wheel
# carries, passes the module's tests, says the right words from another folder, and
# `pip uninstall` takes every file of it away again, which only a true RECORD allows.
# Usage: check_wheel.sh BUILD_DIR SOURCE_DIR PYTHON
set -euo pipefail
build_dir=$(realpath "$1")
source_dir=$(realpath "$2")
python=$3

work=$(mktemp -d "${TMPDIR:-/tmp}/slovy-wheel.XXXXXX")
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

wheel=$("$source_dir/scripts/build-wheel" "$build_dir" "$work/dist")
[ "$(basename "$wheel")" = "slovy-1.1.0-py3-none-linux_$(uname -m).whl" ] ||
  fail "the wheel is named $(basename "$wheel")"
members=$("$python" -m zipfile -l "$wheel" | awk 'NR > 1 { print $1 }' | sort)
expected="slovy-1.1.0.dist-info/METADATA
slovy-1.1.0.dist-info/RECORD
slovy-1.1.0.dist-info/WHEEL
slovy/__init__.py
slovy/_library.py
slovy/libslovy.so.1
slovy/py.typed"
[ "$members" = "$expected" ] || fail "the wheel holds"$'\n'"$members"

cd "$work"
"$python" -m venv venv
clean=(env -i PATH=/usr/bin:/bin HOME="$work" PYTHONDONTWRITEBYTECODE=1)
"${clean[@]}" venv/bin/pip install --quiet --no-index --disable-pip-version-check "$wheel" ||
  fail "pip install --no-index of the wheel"
site=$("${clean[@]}" venv/bin/python -c 'import sysconfig; print(sysconfig.get_paths()["platlib"])')

loaded=$("${clean[@]}" venv/bin/python -c 'import slovy; print(slovy._library.lib._name)')
[ "$loaded" = "$site/slovy/libslovy.so.1" ] || fail "the installed package loaded $loaded"
words=$("${clean[@]}" venv/bin/python -c \
  'import slovy; print(slovy.words(21)); print(slovy.money("1 234,56", full_name=True))')
[ "$words" = "dvacet jedna
tisíc dvě stě třicet čtyři koruny české padesát šest haléřů" ] ||
  fail "the installed package says $words"
"${clean[@]}" PYTHONPATH="$source_dir/tests/python" venv/bin/python -m unittest -q test_slovy ||
  fail "the module's tests against the installed wheel"

"${clean[@]}" venv/bin/pip uninstall --quiet --yes slovy || fail "pip uninstall slovy"
left=$(cd "$site" && find . -path './slovy*')
[ -z "$left" ] || fail "pip uninstall left"$'\n'"$left"

[ "$failures" -eq 0 ] && echo "The wheel installs with pip into a clean venv, runs and uninstalls."
exit "$failures"
