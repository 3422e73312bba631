#!/usr/bin/env bash
# Builds the Debian packages (the programs', libslovy1, libslovy-dev, python3-slovy and, where em++
# is installed, slovy-web, and where the engines' headers are, sqlite3-slovy and
# postgresql-15-slovy) twice from
# one source tree, the programs alone as the first build of
# .ci/run makes them, in two build folders of different names and depths, one after the other and
# under different umasks, and checks that each package of the two builds is the same bytes; on a
# difference it says which members and which files in them differ. Every date in a package must be
# the time of
# the commit that the tree is a checkout of, and, in a copy of the tree that is no git checkout,
# the date of the newest Debian changelog entry.
# Usage: check_reproducible_package.sh SOURCE_DIR
set -euo pipefail
export LC_ALL=C TZ=UTC
# The build finds the date itself.
unset SOURCE_DATE_EPOCH

source_dir=$(realpath "$1")
scratch=$(mktemp -d "${TMPDIR:-/tmp}/reproducible-package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

packages=(czech-console-programs libslovy1 libslovy-dev python3-slovy)
# The build makes the page wherever em++ is installed, and then its package too.
! command -v em++ >/dev/null || packages+=(slovy-web)
# The build makes the SQL functions where libsqlite3-dev and postgresql-server-dev-15 are installed.
[ ! -f /usr/include/sqlite3ext.h ] || packages+=(sqlite3-slovy)
! command -v pg_config >/dev/null || packages+=(postgresql-15-slovy)

# build_packages BUILD_DIR UMASK
build_packages() {
  (
    umask "$2"
    cmake -S "$source_dir" -B "$1" -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$1" -j"$(nproc)" >/dev/null
    cd "$1" && cpack -G DEB >/dev/null 2>&1
  )
}

# package_in BUILD_DIR PACKAGE: the path of the package the build made
package_in() {
  local debs=("$1/$2"_*.deb)
  echo "${debs[0]}"
}

# unpack DEB DIR: the members of the ar archive in DIR, the files of each tarball in DIR/<tarball>.d
unpack() {
  mkdir -p "$2"
  (cd "$2" && ar x "$1")
  for tarball in "$2"/*.tar.*; do
    mkdir "$tarball.d"
    tar -xf "$tarball" -C "$tarball.d"
  done
}

# say_what_differs DEB DEB
say_what_differs() {
  rm -rf "$scratch/first-members" "$scratch/second-members"
  unpack "$1" "$scratch/first-members"
  unpack "$2" "$scratch/second-members"
  diff <(ar tv "$1") <(ar tv "$2") >&2 || echo "the headers of the ar members differ" >&2
  for member in debian-binary control.tar.gz data.tar.gz; do
    cmp -s "$scratch/first-members/$member" "$scratch/second-members/$member" && continue
    echo "member $member differs" >&2
    [ -d "$scratch/first-members/$member.d" ] || continue
    diff <(tar -tvf "$scratch/first-members/$member" --full-time) \
      <(tar -tvf "$scratch/second-members/$member" --full-time) >&2 ||
      echo "the entries of $member differ in name, mode, owner, size or date" >&2
    diff -r --brief "$scratch/first-members/$member.d" "$scratch/second-members/$member.d" >&2 ||
      true
  done
}

build_packages "$scratch/first" 022
build_packages "$scratch/second/another-build-folder" 077
for package in "${packages[@]}"; do
  first=$(package_in "$scratch/first" "$package")
  second=$(package_in "$scratch/second/another-build-folder" "$package")
  [ -f "$first" ] || fail "the build made no package $package"
  if ! cmp -s "$first" "$second"; then
    fail "two builds of one commit made different packages $package"
    say_what_differs "$first" "$second"
  fi
done

# dates_in DEB: the date of every ar member, to the minute, and of every tarball entry
dates_in() {
  ar tv "$1" | awk '{ print $4, $5, $6, $7 }'
  for tarball in control.tar.gz data.tar.gz; do
    ar p "$1" "$tarball" | tar -tvz --full-time | awk '{ print $4, $5 }'
  done
}
if [ "$(git -C "$source_dir" rev-parse --show-toplevel 2>/dev/null)" = "$source_dir" ]; then
  commit_time=$(git -C "$source_dir" log -1 --format=%ct)
  expected_dates=$(date -d "@$commit_time" '+%b %e %H:%M %Y' | tr -s ' ')
  for package in "${packages[@]}"; do
    other_dates=$(dates_in "$(package_in "$scratch/first" "$package")" |
      grep -Fvx -e "$expected_dates" -e "$(date -d "@$commit_time" '+%F %T')" | sort -u || true)
    [ -z "$other_dates" ] || fail "$package holds dates other than the commit's: $other_dates"
  done
else
  echo "$source_dir is no git checkout; the dates from the commit are not checked" >&2
fi

# Without git the date comes from the changelog: the configured tree makes the date that cpack
# would use, as cpack does, by reading its CPack configuration and the project's file named there.
copy=$scratch/copy-without-git
mkdir "$copy"
git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
  tar -C "$source_dir" --null -T - -c | tar -x -C "$copy"
cmake -S "$copy" -B "$copy/build" -DBUILD_TESTING=OFF >/dev/null
cat >"$scratch/package_date.cmake" <<EOF
include("$copy/build/CPackConfig.cmake")
include("\${CPACK_PROJECT_CONFIG_FILE}")
message("\$ENV{SOURCE_DATE_EPOCH}")
EOF
package_date=$(cmake -P "$scratch/package_date.cmake" 2>&1)
changelog_date=$(sed -n 's/^ -- .*>  //p' "$source_dir/packaging/changelog" | head -1)
[ "$package_date" = "$(date -d "$changelog_date" +%s)" ] ||
  fail "without git the package date is $package_date, not the changelog's $changelog_date"

[ "$failures" -eq 0 ] && echo "Two builds of each package are the same bytes: ${packages[*]}."
