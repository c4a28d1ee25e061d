#!/usr/bin/env bash
# Font sizes come from Metrics, so the type scale stays in one place: a
# `pixelSize` whose value has a number in it (`font.pixelSize: 14`,
# `pixelSize: cond ? 12 : 16`, `font.pixelSize = 20`) is flagged. Prints
# file:line: for each offender; fails if there is one.
#   tools/lint_pixel_size.sh <file.qml>...
set -euo pipefail

awk '
{
  line = $0
  gsub(/"([^"\\]|\\.)*"/, "\"\"", line)
  gsub(/\047([^\047\\]|\\.)*\047/, "\"\"", line)
  sub(/\/\/.*/, "", line)
  rest = line
  while (match(rest, /pixelSize[ \t]*(:|=[^=])/)) {
    rest = substr(rest, RSTART + RLENGTH)
    value = rest
    sub(/[;,}].*/, "", value)
    if (value ~ /(^|[^A-Za-z0-9_.])[0-9.]*[0-9]/) {
      printf "%s:%d: a literal font size: take it from Metrics\n", FILENAME, FNR
      bad = 1
      break
    }
  }
}
END { exit bad }
' "$@"
