#!/usr/bin/env bash
# Runs one libFuzzer target for a bounded time on a committed corpus folder,
# building it first (fuzz/build.sh) unless --prebuilt is given. New inputs go
# to a scratch folder, not into the corpus. Exits 77 (skipped) without
# clang-14, or with --prebuilt when the target is not built.
#   fuzz/run.sh [--prebuilt] TARGET CORPUS [SECONDS] [BUILD_DIR]
#   e.g. fuzz/run.sh hct_solver fuzz/corpus/hct_solver 60
set -euo pipefail
prebuilt=false
if [ "${1:-}" = --prebuilt ]; then
  prebuilt=true
  shift
fi
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
target=${1:?usage: fuzz/run.sh [--prebuilt] TARGET CORPUS [SECONDS] [BUILD_DIR]}
corpus=$(cd "${2:?the corpus folder is missing}" && pwd)
seconds=${3:-60}
build=$(realpath -m "${4:-$root/build/fuzz}")

if $prebuilt; then
  if [ ! -x "$build/fuzz/huelark_${target}_fuzz" ]; then
    echo "$build/fuzz/huelark_${target}_fuzz is not built (fuzz/build.sh skipped it); skipping" >&2
    exit 77
  fi
else
  "$root/fuzz/build.sh" "$build" "$target"
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
mkdir found
# A target may bring a dictionary (fuzz/TARGET.dict) and its own input limit.
options=()
[ -f "$root/fuzz/$target.dict" ] && options+=("-dict=$root/fuzz/$target.dict")
case "$target" in
  exchange_reader) options+=(-max_len=4194304) ;; # the import limit: 4 MiB
esac
if "$build/fuzz/huelark_${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 "${options[@]}" found "$corpus" >log 2>&1; then
  tail -n 12 log
else
  cat log
  echo "the fuzzer found a problem; the input is in the lines above (crash-*)" >&2
  exit 1
fi
