#!/usr/bin/env bash
# Builds the Debian packages from a configured build tree with CPack and checks them as a user
# would meet them: the programs' package, libslovy1, libslovy-dev, python3-slovy and, where em++ is
# installed and so builds the page, slovy-web, and where the engines' headers are installed and so
# the SQL functions are built, sqlite3-slovy and postgresql-15-slovy, each with its control fields
# and exact contents, their documents, the programs, the library, the Python module, the page and
# the SQL functions unpacked into a scratch root with dpkg -x and run or opened from there (the
# functions' own tests loading the unpacked extensions into sqlite3 and into a PostgreSQL server),
# libslovy1 and python3-slovy installed with dpkg and purged again, and lintian's verdict when
# lintian is installed.
# Usage: check_debian_package.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build_dir=$1
source_dir=$2

packages=(czech-console-programs libslovy1 libslovy-dev python3-slovy)
# The build makes the page wherever em++ is installed, and then its package too.
! command -v em++ >/dev/null || packages+=(slovy-web)
# The build makes the SQL functions where libsqlite3-dev and postgresql-server-dev-15 are installed.
[ ! -f /usr/include/sqlite3ext.h ] || packages+=(sqlite3-slovy)
! command -v pg_config >/dev/null || packages+=(postgresql-15-slovy)
for package in "${packages[@]}"; do rm -f "$build_dir/${package}"_*.deb; done
(cd "$build_dir" && cpack -G DEB >/dev/null)
declare -A debs
for package in "${packages[@]}"; do
  found=("$build_dir/${package}"_*.deb)
  debs[$package]=${found[0]}
done
deb=${debs[czech-console-programs]}

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

dpkg-deb -I "$deb"
# The programs are static: their package needs nothing at run time.
for field in Depends Pre-Depends Recommends; do
  value=$(dpkg-deb -f "$deb" "$field")
  [ -z "$value" ] || fail "the package has $field: $value"
done
[ "$(dpkg-deb -f "$deb" Package)" = czech-console-programs ] || fail "the package has another name"
# The upstream version and the Debian revision of the changelog's newest entry.
version=$(sed -n '1s/^czech-console-programs (\([^)]*\)).*/\1/p' "$source_dir/packaging/changelog")
[[ "$version" == *-* ]] || fail "the changelog's newest version $version has no Debian revision"
for package in "${packages[@]}"; do
  [ "$(dpkg-deb -f "${debs[$package]}" Version)" = "$version" ] ||
    fail "$package has version $(dpkg-deb -f "${debs[$package]}" Version), not the changelog's $version"
  [ "$(dpkg-deb -f "${debs[$package]}" Source)" = czech-console-programs ] ||
    fail "$package names another source package"
done

# What the library's packages need: the C library for the shared one, which it names through
# dpkg-shlibdeps; that very version of it for the development files; Python and the library for
# the module, which is the same for every architecture.
libc_depends=$(dpkg-deb -f "${debs[libslovy1]}" Depends)
[[ "$libc_depends" == "libc6 (>= "* ]] || fail "libslovy1 depends on $libc_depends, not libc6"
[ "$(dpkg-deb -f "${debs[libslovy-dev]}" Depends)" = "libslovy1 (= $version)" ] ||
  fail "libslovy-dev depends on $(dpkg-deb -f "${debs[libslovy-dev]}" Depends)"
[ "$(dpkg-deb -f "${debs[python3-slovy]}" Depends)" = "python3:any, libslovy1 (>= $version)" ] ||
  fail "python3-slovy depends on $(dpkg-deb -f "${debs[python3-slovy]}" Depends)"
[ "$(dpkg-deb -f "${debs[python3-slovy]}" Architecture)" = all ] ||
  fail "python3-slovy is not for every architecture"
# dpkg runs only maintainer scripts that are executable.
for script in postinst prerm; do
  dpkg-deb --ctrl-tarfile "${debs[python3-slovy]}" | tar -tv "./$script" 2>/dev/null |
    grep -q '^-rwxr-xr-x root/root ' || fail "python3-slovy has no $script of mode 755"
done
if [ -n "${debs[slovy-web]:-}" ]; then
  [ "$(dpkg-deb -f "${debs[slovy-web]}" Architecture)" = all ] ||
    fail "slovy-web is not for every architecture"
  [ -z "$(dpkg-deb -f "${debs[slovy-web]}" Depends)" ] ||
    fail "slovy-web depends on $(dpkg-deb -f "${debs[slovy-web]}" Depends)"
fi
# The extensions hold libslovy statically: they need the C and C++ run time and their engine.
sql_depends="libc6 (>= 2.14), libgcc-s1 (>= 3.0), libstdc++6 (>= 5)"
if [ -n "${debs[sqlite3-slovy]:-}" ]; then
  [ "$(dpkg-deb -f "${debs[sqlite3-slovy]}" Depends)" = "libsqlite3-0, $sql_depends" ] ||
    fail "sqlite3-slovy depends on $(dpkg-deb -f "${debs[sqlite3-slovy]}" Depends)"
fi
if [ -n "${debs[postgresql-15-slovy]:-}" ]; then
  [ "$(dpkg-deb -f "${debs[postgresql-15-slovy]}" Depends)" = "postgresql-15, $sql_depends" ] ||
    fail "postgresql-15-slovy depends on $(dpkg-deb -f "${debs[postgresql-15-slovy]}" Depends)"
fi
[ "$(dpkg-deb --ctrl-tarfile "${debs[libslovy1]}" | tar -xO ./shlibs)" = \
  "libslovy 1 libslovy1 (>= $version)" ] || fail "libslovy1 has no shlibs entry for libslovy.so.1"
[ "$(dpkg-deb --ctrl-tarfile "${debs[libslovy1]}" | tar -xO ./triggers)" = \
  "activate-noawait ldconfig" ] || fail "libslovy1 has no ldconfig trigger"

# The programs hold the C library and GCC's run-time libraries: Built-Using names their source
# packages at the versions installed.
built_using=$(dpkg-deb -f "$deb" Built-Using)
gcc_source=$(grep -o '^gcc-[0-9]*' <<<"$built_using" || true)
source_version() { dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null || true; }
expected_built_using="$gcc_source (= $(source_version "lib${gcc_source/gcc-/stdc++-}-dev")), \
glibc (= $(source_version libc6-dev))"
[ "$built_using" = "$expected_built_using" ] ||
  fail "the package has Built-Using: $built_using, not $expected_built_using"

# package|mode owner path, of every file that is not a directory
multiarch=$(gcc -print-multiarch)
doc_files() {
  printf '%s\n' "-rw-r--r-- root/root ./usr/share/doc/$1/changelog.Debian.gz" \
    "-rw-r--r-- root/root ./usr/share/doc/$1/changelog.gz" \
    "-rw-r--r-- root/root ./usr/share/doc/$1/copyright" \
    "-rw-r--r-- root/root ./usr/share/lintian/overrides/$1"
}
declare -A expected_contents
expected_contents[czech-console-programs]="-rwxr-xr-x root/root ./usr/bin/cashsplit
-rwxr-xr-x root/root ./usr/bin/numwords
$(doc_files czech-console-programs)
-rw-r--r-- root/root ./usr/share/man/man1/cashsplit.1.gz
-rw-r--r-- root/root ./usr/share/man/man1/numwords.1.gz
-rw-r--r-- root/root ./usr/share/man/cs/man1/cashsplit.1.gz
-rw-r--r-- root/root ./usr/share/man/cs/man1/numwords.1.gz"
expected_contents[libslovy1]="lrwxrwxrwx root/root ./usr/lib/$multiarch/libslovy.so.1 -> libslovy.so.1.1.0
-rw-r--r-- root/root ./usr/lib/$multiarch/libslovy.so.1.1.0
$(doc_files libslovy1)"
expected_contents[libslovy-dev]="-rw-r--r-- root/root ./usr/include/slovy.h
-rw-r--r-- root/root ./usr/lib/$multiarch/cmake/slovy/slovy-config-version.cmake
-rw-r--r-- root/root ./usr/lib/$multiarch/cmake/slovy/slovy-config.cmake
-rw-r--r-- root/root ./usr/lib/$multiarch/cmake/slovy/slovy-targets-release.cmake
-rw-r--r-- root/root ./usr/lib/$multiarch/cmake/slovy/slovy-targets.cmake
-rw-r--r-- root/root ./usr/lib/$multiarch/libslovy.a
lrwxrwxrwx root/root ./usr/lib/$multiarch/libslovy.so -> libslovy.so.1
-rw-r--r-- root/root ./usr/lib/$multiarch/pkgconfig/slovy.pc
$(doc_files libslovy-dev)
-rw-r--r-- root/root ./usr/share/man/man3/slovy.3.gz"
expected_contents[python3-slovy]="-rw-r--r-- root/root ./usr/lib/python3/dist-packages/slovy/__init__.py
-rw-r--r-- root/root ./usr/lib/python3/dist-packages/slovy/_library.py
-rw-r--r-- root/root ./usr/lib/python3/dist-packages/slovy/py.typed
$(doc_files python3-slovy)"
expected_contents[slovy-web]="$(doc_files slovy-web)
-rw-r--r-- root/root ./usr/share/slovy/web/index.html
-rw-r--r-- root/root ./usr/share/slovy/web/slovy-core.js
-rw-r--r-- root/root ./usr/share/slovy/web/slovy-page.js
-rw-r--r-- root/root ./usr/share/slovy/web/slovy.css"
expected_contents[sqlite3-slovy]="-rw-r--r-- root/root ./usr/lib/$multiarch/slovy/sqlite/slovy.so
$(doc_files sqlite3-slovy)"
expected_contents[postgresql-15-slovy]="-rw-r--r-- root/root ./usr/lib/postgresql/15/lib/slovy.so
$(doc_files postgresql-15-slovy)
-rw-r--r-- root/root ./usr/share/postgresql/15/extension/slovy--1.0.sql
-rw-r--r-- root/root ./usr/share/postgresql/15/extension/slovy.control"
for package in "${packages[@]}"; do
  expected=$(sort -k3 <<<"${expected_contents[$package]}")
  contents=$(dpkg-deb -c "${debs[$package]}" | awk '$1 !~ /^d/ { $3 = $4 = $5 = ""; print }' |
    sed 's/   */ /g' | sort -k3)
  if [ "$contents" != "$expected" ]; then
    fail "$package holds other files:"
    diff <(echo "$expected") <(echo "$contents") >&2 || true
  fi
  if dpkg-deb -c "${debs[$package]}" | awk '$1 ~ /^d/ && $1 != "drwxr-xr-x"' | grep -q .; then
    fail "a directory of $package is not drwxr-xr-x"
  fi
done

root=$(mktemp -d "${TMPDIR:-/tmp}/debian-package.XXXXXX")
trap 'rm -rf "$root"' EXIT
for package in "${packages[@]}"; do dpkg -x "${debs[$package]}" "$root"; done

for program in numwords cashsplit; do
  if readelf -l -W "$root/usr/bin/$program" | grep -q 'INTERP'; then
    fail "usr/bin/$program needs a dynamic loader"
  fi
  gzip -dc "$root/usr/share/man/man1/$program.1.gz" | cmp -s - "$source_dir/man/$program.1" ||
    fail "usr/share/man/man1/$program.1.gz does not hold man/$program.1"
  gzip -dc "$root/usr/share/man/cs/man1/$program.1.gz" | cmp -s - "$source_dir/man/cs/$program.1" ||
    fail "usr/share/man/cs/man1/$program.1.gz does not hold man/cs/$program.1"
done

gzip -dc "$root/usr/share/man/man3/slovy.3.gz" | cmp -s - "$source_dir/man/slovy.3" ||
  fail "usr/share/man/man3/slovy.3.gz does not hold man/slovy.3"

for package in "${packages[@]}"; do
  for changelog in changelog.Debian:packaging/changelog changelog:CHANGELOG.md; do
    gzip -dc "$root/usr/share/doc/$package/${changelog%%:*}.gz" | cmp -s - "$source_dir/${changelog#*:}" ||
      fail "usr/share/doc/$package/${changelog%%:*}.gz does not hold ${changelog#*:}"
  done
  cmp -s "$root/usr/share/doc/$package/copyright" "$root/usr/share/doc/czech-console-programs/copyright" ||
    fail "usr/share/doc/$package/copyright differs from the programs' one"
done
doc=$root/usr/share/doc/czech-console-programs

# The copyright file: its header names the upstream and the licence of the package as a whole,
# each licence of it has a paragraph of its own, and each licence file it points to exists.
header=$(sed '/^$/q' "$doc/copyright")
for field in Format Upstream-Name Upstream-Contact Source License; do
  grep -q "^$field: ." <<<"$header" || fail "the copyright file's header has no field $field"
done
licences=$(sed -n 's/^License: //p' <<<"$header" | sed 's/ and /\n/g')
paragraph_licences=$(sed '1,/^$/d' "$doc/copyright" | sed -n 's/^License: //p')
while read -r licence; do
  grep -qxF "$licence" <<<"$paragraph_licences" ||
    fail "the copyright file has no paragraph of the licence $licence"
done <<<"$licences"
[ "$(sed -n 's/^License: //p' <<<"$header")" = \
  'Expat and LGPL-2.1+ and GPL-3+ with GCC-Runtime-3.1 exception' ] ||
  fail "the copyright file does not name the licences of the libraries in the programs"
while read -r licence_file; do
  [ -f "$licence_file" ] || fail "the copyright file points to $licence_file, which does not exist"
done < <(grep -o '/usr/share/common-licenses/[^ '\'']*' "$doc/copyright")
! grep -q '@[A-Za-z_]*@' "$doc/copyright" || fail "the copyright file holds an unfilled @PLACEHOLDER@"

# program|argument|the exact standard output, as printf %b reads it
runs=(
  'numwords|21|Slovy: dvacet jedna\r\n'
  'cashsplit|0.30|\r\nCastka:    0.30 Kc\r\nVycetka:\r\nHodnota  Ks  Kc\r\n----------------------\r\n   0.20    1     0.20\r\n   0.10    1     0.10\r\n----------------------\r\n'
)
for run in "${runs[@]}"; do
  IFS='|' read -r program argument expected <<<"$run"
  status=0
  output=$(env -i ALPHABET=A "$root/usr/bin/$program" "$argument" </dev/null | od -An -c) || status=$?
  [ "$output" = "$(printf '%b' "$expected" | od -An -c)" ] ||
    fail "usr/bin/$program $argument wrote$output"
  [ "$status" -eq 0 ] || fail "usr/bin/$program $argument exited with $status"
done

# The library's files from the packages: the shared library only slovy_* and its SONAME, and the
# Python module over it, told the prefix /usr it was packaged for.
libraries=$root/usr/lib/$multiarch
bash "$source_dir/tests/libslovy/check_exported_symbols.sh" "$libraries/libslovy.so.1" \
  "$source_dir/libslovy/exported_symbols.txt" >/dev/null || fail "usr/lib/$multiarch/libslovy.so.1 exports other symbols"
grep -qx "_INSTALLED_LIBDIR: Optional\[str\] = \"/usr/lib/$multiarch\"" \
  "$root/usr/lib/python3/dist-packages/slovy/_library.py" ||
  fail "the packaged Python module does not look for the library in /usr/lib/$multiarch"
words=$(PYTHONPATH=$root/usr/lib/python3/dist-packages LD_LIBRARY_PATH=$libraries \
  /usr/bin/python3 -c 'import slovy; print(slovy.money("21,50"))')
[ "$words" = "dvacet jedna koruna padesát haléřů" ] || fail "the packaged Python module said $words"

# install_and_purge SCRATCH LIBRARY_DEB PYTHON_DEB, as root in a mount namespace of its own: /usr,
# /etc and /var become overlays whose changes go to a tmpfs on SCRATCH and vanish with the
# namespace, so the system stays as it was. It installs libslovy1 and python3-slovy with dpkg,
# checks that the postinst compiled the module's bytecode and that the module runs, purges both,
# and checks that no file of either is left, the bytecode included. It says FAIL for every fault
# and exits with their number.
install_and_purge() {
  local scratch=$1 library_deb=$2 python_deb=$3 faults=0 dir source cached words left
  mount -t tmpfs tmpfs "$scratch"
  for dir in usr etc var; do
    mkdir "$scratch/$dir.upper" "$scratch/$dir.work"
    mount -t overlay overlay \
      -o "lowerdir=/$dir,upperdir=$scratch/$dir.upper,workdir=$scratch/$dir.work" "/$dir"
  done
  fault() {
    echo "FAIL: $*" >&2
    faults=$((faults + 1))
  }
  if ! dpkg -i "$library_deb" "$python_deb" >"$scratch/dpkg.log" 2>&1; then
    cat "$scratch/dpkg.log" >&2
    fault "dpkg -i libslovy1 python3-slovy failed"
    return "$faults"
  fi
  while read -r source; do
    cached=$(python3 -c 'import importlib.util, sys; print(importlib.util.cache_from_source(sys.argv[1]))' "$source")
    [ -f "$cached" ] || fault "after the install, $source has no bytecode $cached"
  done < <(dpkg -L python3-slovy | grep '\.py$')
  words=$(cd / && env -i PATH=/usr/bin:/bin PYTHONDONTWRITEBYTECODE=1 python3 -c \
    'import slovy; print(slovy.__file__, slovy.money("21,50"))')
  [ "$words" = "/usr/lib/python3/dist-packages/slovy/__init__.py dvacet jedna koruna padesát haléřů" ] ||
    fault "the installed Python module said $words"
  if ! dpkg --purge python3-slovy libslovy1 >"$scratch/dpkg.log" 2>&1 ||
    grep -q 'warning' "$scratch/dpkg.log"; then
    cat "$scratch/dpkg.log" >&2
    fault "dpkg --purge python3-slovy libslovy1 failed or warned"
  fi
  # The overlay of /usr holds every file made or removed there since the namespace began.
  left=$(cd "$scratch/usr.upper" && find . ! -type d)
  [ -z "$left" ] || fault "after the purge /usr still differs in:"$'\n'"$left"
  [ ! -e /usr/lib/python3/dist-packages/slovy ] ||
    fault "after the purge /usr/lib/python3/dist-packages/slovy is still there"
  ! dpkg-query -W python3-slovy libslovy1 >/dev/null 2>&1 || fault "dpkg still knows the packages"
  return "$faults"
}
overlays=$(mktemp -d "${TMPDIR:-/tmp}/installed-packages.XXXXXX")
trap 'rm -rf "$root" "$overlays"' EXIT
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo -n)
"${as_root[@]}" unshare --mount --propagation private bash -euo pipefail -c \
  "$(declare -f install_and_purge); install_and_purge \"\$@\"" install_and_purge \
  "$overlays" "${debs[libslovy1]}" "${debs[python3-slovy]}" ||
  fail "libslovy1 and python3-slovy do not install and purge cleanly"

# The page opens from /usr/share/slovy/web: index.html with its style and scripts as the tree has
# them, the core built into a script of its own, and every file index.html names beside it.
if [ -n "${debs[slovy-web]:-}" ]; then
  page=$root/usr/share/slovy/web
  for file in index.html slovy.css slovy-page.js; do
    cmp -s "$page/$file" "$source_dir/web/$file" || fail "usr/share/slovy/web/$file does not hold web/$file"
  done
  [ -s "$page/slovy-core.js" ] || fail "usr/share/slovy/web/slovy-core.js is empty"
  grep -q 'createSlovyCore' "$page/slovy-core.js" ||
    fail "usr/share/slovy/web/slovy-core.js does not make the core"
  named=$(grep -o '\(src\|href\)="[^"]*"' "$page/index.html" | sed 's/^[a-z]*="\(.*\)"$/\1/' |
    grep -v -e '^[a-z]*:' -e '^#' || true)
  [ -n "$named" ] || fail "usr/share/slovy/web/index.html names no file"
  while read -r file; do
    [ -f "$page/$file" ] || fail "usr/share/slovy/web/index.html names $file, which the package lacks"
  done <<<"$named"
fi

# The SQL functions from the packages, through their own tests: the SQLite extension loaded by the
# sqlite3 shell and Python's sqlite3, the PostgreSQL one by a server of the test's own, each against
# the packaged numwords; the extension's control file and script are the tree's.
if [ -n "${debs[sqlite3-slovy]:-}" ]; then
  /usr/bin/python3 "$source_dir/tests/sql/sqlite_functions_test.py" \
    "$root/usr/lib/$multiarch/slovy/sqlite/slovy" "$root/usr/bin/numwords" "$(command -v sqlite3)" \
    2>"$root/sqlite.log" || {
    cat "$root/sqlite.log" >&2
    fail "the packaged SQLite extension fails its tests"
  }
fi
if [ -n "${debs[postgresql-15-slovy]:-}" ]; then
  for file in slovy.control slovy--1.0.sql; do
    cmp -s "$root/usr/share/postgresql/15/extension/$file" "$source_dir/sql/postgresql/$file" ||
      fail "usr/share/postgresql/15/extension/$file does not hold sql/postgresql/$file"
  done
  /usr/bin/python3 "$source_dir/tests/sql/postgresql_functions_test.py" \
    "$root/usr/lib/postgresql/15/lib" "$source_dir" "$root/usr/bin/numwords" "$(pg_config --bindir)" \
    2>"$root/postgresql.log" || {
    cat "$root/postgresql.log" >&2
    fail "the packaged PostgreSQL extension fails its tests"
  }
fi

if command -v lintian >/dev/null; then
  # Errors and warnings fail; the statically linked programs are an override the programs' package
  # carries (usr/share/lintian/overrides), and informational tags are only shown.
  lintian_options=(--fail-on error,warning --display-info)
  [ "$(id -u)" -ne 0 ] || lintian_options+=(--allow-root)
  for package in "${packages[@]}"; do
    lintian "${lintian_options[@]}" "${debs[$package]}" || fail "lintian found errors or warnings in $package"
  done
else
  echo "lintian is not installed; the package is not linted" >&2
fi

[ "$failures" -eq 0 ] && echo "The Debian packages ${packages[*]} are sound."
