#!/usr/bin/env bash
# The include check against copies of a few folders of the tree: it passes on them as they are,
# and fails, naming the file, on each include planted where the folder may not have it.
#
# Usage: check_include_layers_test.sh CHECK_SCRIPT SOURCE_DIRECTORY
set -euo pipefail
check=$1
source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A fresh copy of base/, real/ and platform/ (with platform/linux/ and platform/windows/), which leaves out folders the
# check lists: those it must pass over.
fresh_copy() {
  rm -rf "$scratch/tree"
  mkdir "$scratch/tree"
  cp -r "$source/base" "$source/real" "$source/platform" "$scratch/tree"
}

status=0

# check_copy WANT FILE LINE: with LINE added to FILE of a fresh copy, the check gives WANT (pass or
# fail), and a failure names FILE.
check_copy() {
  local want=$1 file=$2 line=$3 got=pass
  fresh_copy
  mkdir -p "$scratch/tree/$(dirname "$file")"
  echo "$line" >>"$scratch/tree/$file"
  bash "$check" "$scratch/tree" >"$scratch/out" 2>"$scratch/err" || got=fail
  if [ "$got" != "$want" ]; then
    echo "with '$line' in $file the check should $want:" >&2
    cat "$scratch/err" >&2
    status=1
  elif [ "$got" = fail ] && ! grep -q "^$file " "$scratch/err"; then
    echo "with '$line' in $file the check fails without naming the file:" >&2
    cat "$scratch/err" >&2
    status=1
  fi
}

fresh_copy
if ! bash "$check" "$scratch/tree" >"$scratch/out" 2>"$scratch/err"; then
  echo "the check fails on an unchanged copy:" >&2
  cat "$scratch/err" >&2
  status=1
fi

check_copy pass real/real.h '#include "base/counted_string.h"'
check_copy pass real/real.h '#include "real/wide_integer.h"'
# Upward.
check_copy fail base/counted_string.h '#include "real/real.h"'
check_copy fail real/real.h '#include "platform/services.h"'
# Sideways: the platform stands beside the real type, not above it.
check_copy fail platform/services.h '#include "real/real.h"'
# Past a folder in between: the Linux services use the platform interface alone.
check_copy fail platform/linux/linux_services.h '#include "base/counted_string.h"'
# Into a folder that is not in the list, and from one.
check_copy fail real/real.h '#include "tests/support/real_parts.h"'
check_copy fail real/real.h '#include "loose.h"'
check_copy fail gadgets/gadget.h '#include "base/counted_string.h"'
# The Linux services from a program: its main alone.
check_copy pass numwords/main.cpp '#include "platform/linux/linux_services.h"'
check_copy fail numwords/run_numwords.cpp '#include "platform/linux/linux_services.h"'
# The Windows services likewise, and they stand beside the Linux ones, not on them.
check_copy pass cashsplit/main.cpp '#include "platform/windows/windows_services.h"'
check_copy fail cashsplit/run_cashsplit.cpp '#include "platform/windows/windows_services.h"'
check_copy fail platform/windows/windows_services.h '#include "platform/linux/error_codes.h"'
# One program from the other.
check_copy fail cashsplit/run_cashsplit.cpp '#include "numwords/number_to_words.h"'
# The library and the cash lists below the programs: they take the lists, never a program's code.
check_copy pass libslovy/slovy.cpp '#include "cash_lists/dos_cash_list.h"'
check_copy fail libslovy/slovy.cpp '#include "cashsplit/fields.h"'
check_copy fail cash_lists/dos_cash_list.cpp '#include "cashsplit/report_segment.h"'

[ "$status" -eq 0 ] && echo "The include check passes a copy of the tree and fails every planted include."
exit "$status"
