#!/usr/bin/env bash
# Fails when a source file of the programs includes a header from its own floor's neighbour or
# from a floor above it. The floors, from the bottom up; folders on one line share a floor and may
# not include each other. A folder may always include its own headers. Above the platform, only
# a program's main.cpp includes platform/linux/: main creates the Linux services, and everything
# else runs against the services interface.
#
# Usage: check_include_layers.sh SOURCE_DIRECTORY
set -euo pipefail
cd "$1"

floors=(
  "base"
  "core"
  "real"
  "platform"
  "platform/linux"
  "runtime"
  "console_alphabet"
  "number_entry"
  "startup"
  "numwords cashsplit"
)

# The floor of a folder, or nothing for a folder outside the floors.
floor_of() {
  local folder=$1 i name
  for i in "${!floors[@]}"; do
    for name in ${floors[$i]}; do
      [ "$folder" = "$name" ] && { echo "$i"; return; }
    done
  done
}

status=0
for i in "${!floors[@]}"; do
  for folder in ${floors[$i]}; do
    for file in "$folder"/*.h "$folder"/*.cpp; do
      [ -e "$file" ] || continue
      while IFS= read -r header; do
        included=$(dirname "$header")
        [ "$included" = "$folder" ] && continue
        floor=$(floor_of "$included")
        if [ -z "$floor" ] || [ "$floor" -ge "$i" ]; then
          echo "$file includes $header, which does not lie below $folder" >&2
          status=1
        fi
        if [ "$included" = "platform/linux" ] && [ "$(basename "$file")" != "main.cpp" ]; then
          echo "$file includes $header: only a program's main creates the Linux services" >&2
          status=1
        fi
      done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
    done
  done
done
[ "$status" -eq 0 ] && echo "No include runs upward or sideways."
exit "$status"
