#!/usr/bin/env bash
# Builds the benchmarks (Release) into build-bench and runs every program; each
# prints its ratios and targets after the Google Benchmark table.
# Extra arguments go to every program, e.g. --benchmark_min_time=0.2
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build-bench}"

cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCE_BUILD_BENCH=ON >/dev/null
programs=()
for src in "$ROOT"/bench/*_bench.cpp; do
  programs+=("$(basename "$src" .cpp)")
done
cmake --build "$BUILD_DIR" -j2 --target fdutool "${programs[@]}"

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
for program in "${programs[@]}"; do
  echo
  echo "=== $program"
  "$BUILD_DIR/bin/$program" "$@"
done
