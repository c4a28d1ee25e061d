#!/usr/bin/env bash
# The man pages render without a roff warning (as lintian renders them), and
# huelark-cli's page names every command the program has.
#   check_man_pages.sh HUELARK_CLI PAGE...
set -euo pipefail
cli=$1
shift
status=0
for page in "$@"; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "$page: roff warnings:" >&2
    echo "$warnings" >&2
    status=1
  fi
done

# The commands, as the program's help lists them under "Subcommands:".
subcommands() {
  "$cli" "$@" --help | sed -n '/^Subcommands:/,/^$/s/^  \([a-z-]*\) .*/\1/p'
}
page=$(printf '%s\n' "$@" | grep '/huelark-cli\.1$')
commands=$(subcommands)
[ -n "$commands" ] || { echo "no commands in huelark-cli --help" >&2; exit 1; }
for command in $commands; do
  nested=$(subcommands "$command")
  for name in ${nested:-""}; do
    line=".B huelark\\-cli $command${name:+ $name}"
    grep -qxF "$line" "$page" || {
      echo "$page: no synopsis line for \"huelark-cli $command${name:+ $name}\"" >&2
      status=1
    }
  done
done
exit $status
