#!/usr/bin/env bash
# Fails when a source file of the programs includes a header from a folder that its own folder may
# not include. Each folder lists the folders it may include; a folder may always include its own
# headers. Above the platform, only a program's main.cpp includes platform/linux/ or
# platform/windows/: main creates the system's services, and everything else runs against the services interface. A folder that
# holds sources but is not in the list, or an include from such a folder, fails too: a new folder
# gets its line here first. A folder in the list that the tree does not hold is passed over.
#
# Usage: check_include_layers.sh SOURCE_DIRECTORY
set -euo pipefail
cd "$1"

declare -A may_include=(
  [base]=""
  [core]="base"
  [real]="base"
  [request]="core real base"
  [platform]="base"
  [platform/linux]="platform"
  [platform/windows]="platform"
  [runtime]="platform base"
  [console_alphabet]="platform base"
  [messages]="console_alphabet platform base"
  [number_entry]="request core console_alphabet runtime real platform base"
  [startup]="request core messages console_alphabet runtime platform"
  [column]="request core startup number_entry runtime console_alphabet platform real base"
  [csv]="request core startup runtime platform base"
  [cash_lists]="core real base"
  [numwords]="request core messages column csv startup number_entry runtime console_alphabet
              platform/linux platform/windows platform real base"
  [cashsplit]="request cash_lists core messages column csv startup number_entry runtime
               console_alphabet platform/linux platform/windows platform real base"
  [libslovy]="request cash_lists core real base"
  [web]="libslovy request core real base"
  [sql]="libslovy request core startup"
  [sql/sqlite]="sql"
  [sql/postgresql]="sql"
)

# The trees that are not the programs' own code; a build tree is known by its CMakeCache.txt, and
# the npm packages of the page's tests lie in a node_modules folder.
source_folders() {
  find . -mindepth 1 \( -name '.*' -o -name node_modules -o -path ./tests -o -path ./fuzz \
    -o -path ./bench \) -prune \
    -o -type d -exec test -e '{}/CMakeCache.txt' \; -prune \
    -o -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.c' \) -printf '%h\n' |
    sed 's|^\./||' | sort -u
}

# True when `folder` lists `included` among the folders it may include.
allowed() {
  local folder=$1 included=$2 name
  for name in ${may_include[$folder]}; do
    [ "$name" = "$included" ] && return 0
  done
  return 1
}

status=0
while IFS= read -r folder; do
  for file in "$folder"/*.h "$folder"/*.cpp "$folder"/*.c; do
    [ -e "$file" ] || continue
    if [ -z "${may_include[$folder]+listed}" ]; then
      echo "$file lies in $folder, which is not in the list of folders" >&2
      status=1
      continue
    fi
    while IFS= read -r header; do
      included=$(dirname "$header")
      [ "$included" = "$folder" ] && continue
      if [ -z "${may_include[$included]+listed}" ]; then
        echo "$file includes $header, from $included, which is not in the list of folders" >&2
        status=1
      elif ! allowed "$folder" "$included"; then
        echo "$file includes $header, but $folder may not include $included" >&2
        status=1
      elif [[ "$included" == platform/linux || "$included" == platform/windows ]] &&
        [ "$(basename "$file")" != "main.cpp" ]; then
        echo "$file includes $header: only a program's main creates the system's services" >&2
        status=1
      fi
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
  done
done < <(source_folders)
[ "$status" -eq 0 ] && echo "Every include stays within what its folder may include."
exit "$status"
