#!/usr/bin/env bash
# Lays out what the tests of the Windows programs run in, in FOLDER: a fresh wine prefix
# (FOLDER/prefix) and the Czech locale cs_CZ.UTF-8 compiled from the system's sources
# (FOLDER/locale, for LOCPATH), through which wine takes the code pages of a Czech Windows.
# Exits with 77, which CTest takes as skipped, where wine or the Windows build is missing.
#
# Usage: make_wine_prefix.sh FOLDER WINDOWS_BINARY_FOLDER
set -euo pipefail
folder=$1
binaries=$2
if ! command -v wine >/dev/null || [ ! -e "$binaries/numwords.exe" ]; then
  echo "no wine or no Windows build in $binaries: the Windows programs' tests are skipped"
  exit 77
fi
rm -rf "$folder"
mkdir -p "$folder/locale"
localedef -i cs_CZ -f UTF-8 "$folder/locale/cs_CZ.UTF-8"
export WINEPREFIX="$folder/prefix" WINEDEBUG=-all
unset DISPLAY WAYLAND_DISPLAY
wineboot --init >/dev/null 2>&1 </dev/null
wineserver --wait
echo "wine prefix ready in $WINEPREFIX"
