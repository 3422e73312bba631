#!/usr/bin/env bash
# Runs a GoogleTest program of the Windows build under wine, in the prefix that
# make_wine_prefix.sh laid out in FOLDER, and exits with its status. Exits with 77, which CTest
# takes as skipped, where that prefix or the program is missing (a Windows build without
# BUILD_TESTING has none).
#
# Usage: run_test_program.sh FOLDER PROGRAM.exe
set -euo pipefail
folder=$1
program=$2
if [ ! -d "$folder/prefix" ] || [ ! -e "$program" ]; then
  echo "no wine prefix in $folder or no $program: skipped"
  exit 77
fi
export WINEPREFIX="$folder/prefix" WINEDEBUG=-all HOME="$folder" LC_ALL=C
unset DISPLAY WAYLAND_DISPLAY
exec wine "$program" </dev/null
