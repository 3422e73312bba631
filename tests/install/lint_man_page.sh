#!/usr/bin/env bash
# Lints one man page: its source must be valid UTF-8, and groff, reading it as UTF-8 the way man(1)
# does, must format it without a single warning both for a UTF-8 terminal and for the ASCII
# terminal of the C locale. The ASCII text must keep every letter, a Czech letter as the letter
# without its accent, so that it spells exactly what the UTF-8 text spells.
# Usage: lint_man_page.sh GROFF PAGE
set -euo pipefail
export LC_ALL=C.UTF-8

groff=$1
page=$2

if ! iconv -f UTF-8 -t UTF-8 "$page" >/dev/null; then
  echo "$page is not valid UTF-8" >&2
  exit 1
fi

failures=0
render() {
  local device=$1 status=0 warnings
  warnings=$("$groff" -k -T"$device" -ww -P-cbou -man "$page" 2>&1 >"$scratch/$device") || status=$?
  if [ "$status" -ne 0 ] || [ -n "$warnings" ]; then
    printf '%s\n' "$warnings" >&2
    echo "groff -T$device exited with $status on $page" >&2
    failures=$((failures + 1))
  fi
}

scratch=$(mktemp -d "${TMPDIR:-/tmp}/lint-man-page.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
render utf8
render ascii

# The letters alone, in order: quotes, dashes and blanks differ between the devices, and the
# ASCII terminal draws a bullet as an o.
letters_of() {
  sed 'y/áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ•/acdeeinorstuuyzACDEEINORSTUUYZo/' "$1" | tr -cd 'A-Za-z'
}
if LC_ALL=C grep -q '[^[:print:][:space:]]' "$scratch/ascii"; then
  echo "the ASCII text of $page holds bytes that are not ASCII" >&2
  failures=$((failures + 1))
elif [ "$(letters_of "$scratch/utf8")" != "$(letters_of "$scratch/ascii")" ]; then
  echo "the ASCII text of $page lost or changed letters:" >&2
  diff <(letters_of "$scratch/utf8" | fold -w 60) <(letters_of "$scratch/ascii" | fold -w 60) >&2 || true
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ]
