#!/usr/bin/env bash
# Builds the Debian package from a configured build tree with CPack and checks it as a user would
# meet it: its control fields, its exact contents, its documents, the programs unpacked into a
# scratch root with dpkg -x and run from there, and lintian's verdict when lintian is installed.
# Usage: check_debian_package.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build_dir=$1
source_dir=$2

rm -f "$build_dir"/czech-console-programs_*.deb
(cd "$build_dir" && cpack -G DEB >/dev/null)
debs=("$build_dir"/czech-console-programs_*.deb)
deb=${debs[0]}

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

dpkg-deb -I "$deb"
# The programs are static: the package needs nothing at run time.
for field in Depends Pre-Depends Recommends; do
  value=$(dpkg-deb -f "$deb" "$field")
  [ -z "$value" ] || fail "the package has $field: $value"
done
[ "$(dpkg-deb -f "$deb" Package)" = czech-console-programs ] || fail "the package has another name"
# The upstream version and the Debian revision of the changelog's newest entry.
version=$(sed -n '1s/^czech-console-programs (\([^)]*\)).*/\1/p' "$source_dir/packaging/changelog")
[[ "$version" == *-* ]] || fail "the changelog's newest version $version has no Debian revision"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] ||
  fail "the package has version $(dpkg-deb -f "$deb" Version), not the changelog's $version"

# The programs hold the C library and GCC's run-time libraries: Built-Using names their source
# packages at the versions installed.
built_using=$(dpkg-deb -f "$deb" Built-Using)
gcc_source=$(grep -o '^gcc-[0-9]*' <<<"$built_using" || true)
source_version() { dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null || true; }
expected_built_using="$gcc_source (= $(source_version "lib${gcc_source/gcc-/stdc++-}-dev")), \
glibc (= $(source_version libc6-dev))"
[ "$built_using" = "$expected_built_using" ] ||
  fail "the package has Built-Using: $built_using, not $expected_built_using"

# mode owner path, of every file that is not a directory
expected_contents="-rwxr-xr-x root/root ./usr/bin/cashsplit
-rwxr-xr-x root/root ./usr/bin/numwords
-rw-r--r-- root/root ./usr/share/doc/czech-console-programs/changelog.Debian.gz
-rw-r--r-- root/root ./usr/share/doc/czech-console-programs/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/czech-console-programs/copyright
-rw-r--r-- root/root ./usr/share/lintian/overrides/czech-console-programs
-rw-r--r-- root/root ./usr/share/man/man1/cashsplit.1.gz
-rw-r--r-- root/root ./usr/share/man/man1/numwords.1.gz"
# The page, in a build that has it (em++ installed).
if [ -e "$build_dir/web/slovy/index.html" ]; then
  expected_contents+="
-rw-r--r-- root/root ./usr/share/slovy/web/index.html
-rw-r--r-- root/root ./usr/share/slovy/web/slovy-core.js
-rw-r--r-- root/root ./usr/share/slovy/web/slovy-page.js
-rw-r--r-- root/root ./usr/share/slovy/web/slovy.css"
fi
contents=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | sort -k3)
if [ "$contents" != "$expected_contents" ]; then
  fail "the package holds other files:"
  diff <(echo "$expected_contents") <(echo "$contents") >&2 || true
fi
if dpkg-deb -c "$deb" | awk '$1 ~ /^d/ && $1 != "drwxr-xr-x"' | grep -q .; then
  fail "a directory of the package is not drwxr-xr-x"
fi

root=$(mktemp -d "${TMPDIR:-/tmp}/debian-package.XXXXXX")
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"

for program in numwords cashsplit; do
  if readelf -l -W "$root/usr/bin/$program" | grep -q 'INTERP'; then
    fail "usr/bin/$program needs a dynamic loader"
  fi
  gzip -dc "$root/usr/share/man/man1/$program.1.gz" | cmp -s - "$source_dir/man/$program.1" ||
    fail "usr/share/man/man1/$program.1.gz does not hold man/$program.1"
done

doc=$root/usr/share/doc/czech-console-programs
for changelog in changelog.Debian:packaging/changelog changelog:CHANGELOG.md; do
  gzip -dc "$doc/${changelog%%:*}.gz" | cmp -s - "$source_dir/${changelog#*:}" ||
    fail "usr/share/doc/czech-console-programs/${changelog%%:*}.gz does not hold ${changelog#*:}"
done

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

if command -v lintian >/dev/null; then
  # Errors and warnings fail; the statically linked programs are an override the package carries
  # (usr/share/lintian/overrides), and informational tags are only shown.
  lintian_options=(--fail-on error,warning --display-info)
  [ "$(id -u)" -ne 0 ] || lintian_options+=(--allow-root)
  lintian "${lintian_options[@]}" "$deb" || fail "lintian found errors or warnings"
else
  echo "lintian is not installed; the package is not linted" >&2
fi

[ "$failures" -eq 0 ] && echo "The Debian package $(basename "$deb") is sound."
