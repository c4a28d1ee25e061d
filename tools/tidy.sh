#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over the project's own sources
# and fails on any finding.
#   tools/tidy.sh [BUILD_DIR]      (default build/dev, configured: it reads compile_commands.json)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build/dev}" && pwd)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
run-clang-tidy-14 -p "$build" -j"$(nproc)" -quiet "^$root/(core|cli|image|app|tests|tools|bench)/" >"$log" 2>&1 || true
if grep -E 'warning:|error:' "$log" | sort -u | grep .; then
  echo "clang-tidy: findings above" >&2
  exit 1
fi
echo "clang-tidy: clean"
