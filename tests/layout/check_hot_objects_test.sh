#!/usr/bin/env bash
# Plants wrong entries in a copy of the list of hot objects and expects the check to fail on each,
# naming the wrong entries and no other.
#
# Usage: check_hot_objects_test.sh PYTHON CHECKER LIST_FILE LINK_MAP...
set -euo pipefail
python=$1 checker=$2 list=$3
shift 3
maps=("$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
# expect_unmatched DESCRIPTION PLANTED_LIST ENTRY...: the check of PLANTED_LIST fails and names
# exactly the given entries, in the order of the list.
expect_unmatched() {
  local description=$1 planted=$2
  shift 2
  local status=0
  "$python" "$checker" "$planted" "${maps[@]}" >"$work/out" 2>"$work/err" || status=$?
  local named
  named=$(sed 's/: no object of that name in the links of .*//' "$work/err")
  local expected
  expected=$(printf '%s\n' "$@")
  if [ "$status" -ne 1 ] || [ "$named" != "$expected" ]; then
    echo "FAILED: $description: exit status $status (1 due), named:" >&2
    cat "$work/err" >&2
    echo "where due:" >&2
    printf '  %s\n' "$@" >&2
    failures=$((failures + 1))
  else
    echo "ok: $description"
  fi
}

# One wrong entry added to the list at a time: each alone fails the check.
while read -r entry description; do
  { cat "$list"; echo "$entry"; } >"$work/planted"
  expect_unmatched "$description" "$work/planted" "$entry"
done <<'PLANTED'
libcore.a:no_such.cpp.o a member that no archive holds
libno_such.a:number_words.cpp.o an archive that no link reads
libcore.a:console.cpp.o a member in the wrong archive
libno_such.a:* a wildcard over an archive that no link reads
no_such_start.o an object file that no link reads
number_words.cpp.o an archive member named as a file given to the link
PLANTED

# An archive renamed in the build but not in the list fails every entry of it: here the archive of
# the list's last "ARCHIVE:MEMBER" entry.
archive=$(sed -n 's/^\([^:]*\.a\):.*/\1/p' "$list" | tail -n 1)
if [ -z "$archive" ]; then
  echo "FAILED: the list has no entry of an archive to rename" >&2
  failures=$((failures + 1))
else
  renamed=${archive%.a}_renamed.a
  sed "s/^$archive:/$renamed:/" "$list" >"$work/renamed"
  mapfile -t renamed_entries < <(grep "^$renamed:" "$work/renamed")
  expect_unmatched "the entries of $archive renamed to $renamed" "$work/renamed" \
    "${renamed_entries[@]}"
fi

[ "$failures" -eq 0 ] && echo "The check names every planted entry."
exit $((failures > 0))
