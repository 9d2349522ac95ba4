#!/usr/bin/env bash
# Builds the benchmarks (preset bench: Release, in build-bench) and runs every
# program; each prints its ratios and targets after the Google Benchmark table.
# Extra arguments go to every program, e.g. --benchmark_min_time=0.2
set -euo pipefail

PRESET=bench
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

programs=()
for src in "$ROOT"/bench/*_bench.cpp; do
  programs+=("$(basename "$src" .cpp)")
done
configure_and_build bench fdutool "${programs[@]}"

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
for program in "${programs[@]}"; do
  echo
  echo "=== $program"
  "$BUILD_DIR/bin/$program" "$@"
done
