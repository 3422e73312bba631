#!/usr/bin/env bash
# Lints one man page: its source must be valid UTF-8, and groff, reading it as UTF-8 and formatting
# it for a UTF-8 terminal the way man(1) does, must accept it without a single warning.
# Usage: lint_man_page.sh GROFF PAGE
set -euo pipefail

groff=$1
page=$2

if ! iconv -f UTF-8 -t UTF-8 "$page" >/dev/null; then
  echo "$page is not valid UTF-8" >&2
  exit 1
fi

status=0
warnings=$("$groff" -k -Tutf8 -ww -z -man "$page" 2>&1 >/dev/null) || status=$?
if [ "$status" -ne 0 ] || [ -n "$warnings" ]; then
  printf '%s\n' "$warnings" >&2
  echo "groff exited with $status on $page" >&2
  exit 1
fi
