# What the lint-rule checks share (sourced): a rule script run on a file must
# flag exactly the given lines, or pass it.
#   expect_flagged LINT FILE "LINE LINE ..."   expect_passed LINT FILE WHAT
status=0

expect_flagged() {
  local lint=$1 file=$2 expected="$3 " report lines
  if report=$("$lint" "$file"); then
    echo "the lint passed $file" >&2
    status=1
  fi
  lines=$(cut -d: -f2 <<<"$report" | sort -n | tr '\n' ' ')
  if [ "$lines" != "$expected" ]; then
    printf 'flagged lines: %s, expected %s\n%s\n' "$lines" "$expected" "$report" >&2
    status=1
  fi
}

expect_passed() {
  if ! "$1" "$2"; then
    echo "the lint flagged $3" >&2
    status=1
  fi
}
