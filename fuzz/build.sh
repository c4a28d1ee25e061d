#!/usr/bin/env bash
# Configures a clang tree for the libFuzzer targets and builds one of them, or
# all without a name. Exits 77 (skipped) without clang-14 and its fuzzer
# runtime.
#   fuzz/build.sh BUILD_DIR [TARGET]     TARGET: store_reader, hct_solver, exchange_reader, css_color, palette_colors
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:?usage: fuzz/build.sh BUILD_DIR [TARGET]}
target=huelark_${2:+$2_}fuzz

if ! command -v clang++-14 >/dev/null || ! compgen -G "/usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null; then
  echo "clang-14 with its runtime (clang-14, libclang-rt-14-dev) is not installed; skipping" >&2
  exit 77
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DHUELARK_BUILD_APP=OFF -DHUELARK_BUILD_TESTS=OFF -DHUELARK_BUILD_BENCH=OFF -DHUELARK_BUILD_FUZZ=ON >/dev/null
cmake --build "$build" -j2 --target "$target" >/dev/null
