#!/usr/bin/env bash
# Prints the first code block of LANGUAGE (c or python) in the README's section "From your own
# program", or with "output" the first text block after it: the examples run as they stand there.
# Usage: readme_example.sh README LANGUAGE [output]
set -euo pipefail
awk -v language="$2" -v want="${3:-code}" '
  /^## / { inside = ($0 == "## From your own program") }
  !inside { next }
  /^```/ {
    if (open) { open = 0 } else { open = 1; blocks++; lang[blocks] = substr($0, 4) }
    next
  }
  open { text[blocks] = text[blocks] $0 "\n" }
  END {
    for (k = 1; k <= blocks && lang[k] != language; k++) {}
    if (want == "output") for (k++; k <= blocks && lang[k] != "text"; k++) {}
    if (k > blocks) exit 1
    printf "%s", text[k]
  }
' "$1"
