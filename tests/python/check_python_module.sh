#!/usr/bin/env bash
# The Python package as a user meets it: installed with the library into a scratch prefix, its
# tests (the examples of its docstrings among them) and the README's example run against that copy (found through the prefix it was installed
# with, not the build tree); then `pip install --no-build-isolation` of python/ into a venv made
# with --system-site-packages, with nothing from a package index, finding the library through
# the system loader.
# A copy of the package with the library in it finds that one first.
# Usage: check_python_module.sh BUILD_DIR SOURCE_DIR PYTHON
set -euo pipefail
build_dir=$(realpath "$1")
source_dir=$(realpath "$2")
python=$3

work=$(mktemp -d "${TMPDIR:-/tmp}/slovy-python.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
# The library directory of the prefix: lib, or lib/<multiarch triplet> as Debian has it.
libdir=$(dirname "$(dirname "$(find "$prefix" -name slovy.pc)")")
module_dir=$prefix/lib/python3/dist-packages

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

cd "$work"
found=$(PYTHONPATH=$module_dir "$python" -c 'import slovy; print(slovy.__file__)')
[ "$found" = "$module_dir/slovy/__init__.py" ] || fail "the installed package is not the one imported: $found"
[ -f "$module_dir/slovy/py.typed" ] || fail "the installed package is not marked as typed"
PYTHONPATH=$module_dir:$source_dir/tests/python "$python" -m unittest -q test_slovy ||
  fail "the module's tests"

readme_example=$source_dir/tests/consumer/readme_example.sh
bash "$readme_example" "$source_dir/README.md" python >example.py
diff -u <(bash "$readme_example" "$source_dir/README.md" python output) \
  <(PYTHONPATH=$module_dir "$python" example.py) >&2 || fail "the README's Python example"

# pip builds in the copy, so the source tree gains no build files.
cp -r "$source_dir/python" source
"$python" -m venv --system-site-packages venv
venv/bin/pip install --quiet --no-build-isolation --no-index ./source >/dev/null ||
  fail "pip install --no-build-isolation"
words=$(LD_LIBRARY_PATH=$libdir venv/bin/python -c 'import slovy; print(slovy.words(21))')
[ "$words" = "dvacet jedna" ] || fail "the package pip installed says $words"
find venv -path '*/site-packages/slovy/py.typed' | grep -q . ||
  fail "the package pip installed is not marked as typed"

# A copy of the package with a copy of the library in its folder finds that one first, with no
# prefix and no loader path.
mkdir beside
cp -r "$source_dir/python/slovy" beside/
cp "$libdir/libslovy.so.1" beside/slovy/
found=$(PYTHONPATH=beside "$python" -c 'import slovy; print(slovy._library.lib._name)')
[ "$found" = "$work/beside/slovy/libslovy.so.1" ] || fail "the package beside the library loaded $found"

[ "$failures" -eq 0 ] && echo "The installed Python package, its README example and pip install work."
exit "$failures"
