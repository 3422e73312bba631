#!/usr/bin/env python3
"""Fails when an entry of HOT_OBJECTS names no object that a program's link sees.

Usage: check_hot_objects.py LIST_FILE LINK_MAP...

LIST_FILE holds the entries one a line, as cmake/StaticPrograms.cmake writes them; each LINK_MAP
is the map GNU ld wrote for one program (-Wl,-Map). An entry is matched as the linker script
matches it: "ARCHIVE:MEMBER" names a member that the link took out of an archive whose path ends
in ARCHIVE, and a name without a colon a file given to the link whose path ends in it. Both
halves may hold the wildcards of the script (*, ?, [...]). Every entry that matches nothing is
named on standard error, and the exit status is then 1.
"""

import fnmatch
import re
import sys

ARCHIVE_MEMBER = re.compile(r"^(\S+\.a)\(([^()\s]+)\)")


def linked_inputs(map_path):
    """The files a link was given and the archive members it took, from its map."""
    files, members = set(), set()
    section = None
    with open(map_path, encoding="utf-8", errors="replace") as link_map:
        for line in link_map:
            if line.startswith("Archive member included"):
                section = "members"
            elif line.startswith("Linker script and memory map"):
                section = "loads"
            elif section == "members" and not line[0].isspace():
                found = ARCHIVE_MEMBER.match(line)
                if found:
                    members.add((found.group(1), found.group(2)))
                else:
                    section = None
            elif section == "loads" and line.startswith("LOAD "):
                files.add(line[len("LOAD "):].strip())
    return files, members


def matches(entry, files, members):
    if ":" in entry:
        archive, member = entry.split(":", 1)
        return any(
            fnmatch.fnmatchcase(path, "*" + archive) and fnmatch.fnmatchcase(name, member)
            for path, name in members
        )
    return any(fnmatch.fnmatchcase(path, "*" + entry) for path in files)


def main(arguments):
    if len(arguments) < 2:
        print("usage: check_hot_objects.py LIST_FILE LINK_MAP...", file=sys.stderr)
        return 2
    list_path, map_paths = arguments[0], arguments[1:]
    files, members = set(), set()
    for map_path in map_paths:
        try:
            map_files, map_members = linked_inputs(map_path)
        except OSError as error:
            print(f"{map_path}: {error.strerror} (is the program built?)", file=sys.stderr)
            return 2
        if not map_files:
            print(f"{map_path}: no input file of a link found in it", file=sys.stderr)
            return 2
        files |= map_files
        members |= map_members
    with open(list_path, encoding="utf-8") as list_file:
        entries = [line.strip() for line in list_file if line.strip()]
    unmatched = [entry for entry in entries if not matches(entry, files, members)]
    for entry in unmatched:
        print(f"{entry}: no object of that name in the links of {', '.join(map_paths)}",
              file=sys.stderr)
    if unmatched:
        return 1
    print(f"Each of the {len(entries)} entries names an object that a link sees.")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
