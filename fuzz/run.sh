#!/usr/bin/env bash
# Builds the store reader's fuzz target with clang under ASan/UBSan and runs it
# for a bounded time on the committed corpus. New inputs go to a scratch
# folder, not into fuzz/corpus. Exits 77 (skipped) without clang-14.
#   fuzz/run.sh [SECONDS] [BUILD_DIR]
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${2:-$root/build/fuzz}

if ! command -v clang++-14 >/dev/null || ! compgen -G "/usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null; then
  echo "clang-14 with its runtime (clang-14, libclang-rt-14-dev) is not installed; skipping" >&2
  exit 77
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DHUELARK_BUILD_APP=OFF -DHUELARK_BUILD_TESTS=OFF -DHUELARK_BUILD_BENCH=OFF -DHUELARK_BUILD_FUZZ=ON >/dev/null
cmake --build "$build" --target huelark_store_reader_fuzz -j2 >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
mkdir found
if "$build/fuzz/huelark_store_reader_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 found "$root/fuzz/corpus" >log 2>&1; then
  tail -n 12 log
else
  cat log
  echo "the fuzzer found a problem; the input is in the lines above (crash-*)" >&2
  exit 1
fi
