#!/usr/bin/env bash
# Every Text and Label sets `textFormat: Text.PlainText`: names and texts come
# from files, and the style's default (AutoText) would read markup in them,
# loading <img> sources from the network or the disk. A text that really
# shows markup says so on its opening line with a `// rich text: <why>`
# comment. Prints file:line: for each offender; fails if there is one.
#   tools/lint_text_format.sh <file.qml>...
set -euo pipefail

awk '
# The line without strings and its trailing comment, so braces and names in
# them do not count.
function code(line) {
  gsub(/"([^"\\]|\\.)*"/, "\"\"", line)
  gsub(/\047([^\047\\]|\\.)*\047/, "\"\"", line)
  sub(/\/\/.*/, "", line)
  return line
}
# A property assignment of the object open at depth `depth`.
function assignment(segment) {
  sub(/^[ \t]+/, "", segment)
  if (segment !~ /^textFormat[ \t]*:/)
    return
  value = segment
  sub(/^textFormat[ \t]*:[ \t]*/, "", value)
  sub(/[ \t]+$/, "", value)
  if (value == "Text.PlainText") {
    plain[depth] = 1
  } else if (!exempt[depth]) {
    printf "%s:%d: textFormat %s: plain text only, or mark the object `// rich text: <why>`\n", FILENAME, FNR, value
    bad = 1
  }
}
FNR == 1 { depth = 0 }
{
  line = code($0)
  segment = ""
  for (i = 1; i <= length(line); ++i) {
    c = substr(line, i, 1)
    if (c == "{") {
      ++depth
      text[depth] = segment ~ /(^|[^A-Za-z0-9_.])(Text|Label)[ \t]*$/
      plain[depth] = 0
      exempt[depth] = $0 ~ /\/\/ *rich text:/
      opened[depth] = FNR
      segment = ""
    } else if (c == "}" || c == ";") {
      assignment(segment)
      segment = ""
      if (c == "}" && depth > 0) {
        if (text[depth] && !plain[depth] && !exempt[depth]) {
          printf "%s:%d: Text or Label without textFormat: Text.PlainText\n", FILENAME, opened[depth]
          bad = 1
        }
        --depth
      }
    } else {
      segment = segment c
    }
  }
  assignment(segment)
}
END { exit bad }
' "$@"
