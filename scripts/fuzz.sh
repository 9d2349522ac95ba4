#!/usr/bin/env bash
# Fuzzes the file layer: builds the libFuzzer targets in build-fuzz (clang,
# AddressSanitizer, UndefinedBehaviorSanitizer) and runs each for MINUTES with
# a seed corpus made from the test fixtures and the demo list.
#
#   scripts/fuzz.sh MINUTES [TARGET...]
#
# Targets: load_only_fuzz (the load alone on short files, for throughput),
# load_fuzz (load, save, load again) and build_fuzz (JSON through `fdutool
# build`, save, load). By default all three run side by side, each at the
# lowest priority on one core. The corpus grows in WORK/fuzz-corpus and is
# reused by the next run; an input that crashes, hangs or leaks is kept in
# WORK/fuzz-artifacts and the script exits with status 1. WORK is
# $FUZZ_WORK_DIR, or the build directory when that is not set.
set -euo pipefail

PRESET=fuzz
source "$(dirname "$0")/setup.sh"
BUILD="$BUILD_DIR"
WORK="${FUZZ_WORK_DIR:-$BUILD}"

if [ $# -lt 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]] || [ "$1" -lt 1 ]; then
  echo "usage: $0 MINUTES [TARGET...]" >&2
  exit 2
fi
MINUTES="$1"
shift
TARGETS=("$@")
[ ${#TARGETS[@]} -gt 0 ] || TARGETS=(load_only_fuzz load_fuzz build_fuzz)

# clang and its libFuzzer and sanitizer runtimes, besides what every build needs.
install_packages clang libclang-rt-14-dev
configure_and_build fuzz fuzz_seeds "${TARGETS[@]}"

SEEDS="$WORK/fuzz-seeds"
rm -rf "$SEEDS"
"$BUILD/bin/fuzz_seeds" "$SEEDS"
mkdir -p "$WORK/fuzz-artifacts"

# What each target reads: seed folder, longest input, dictionary.
target_options() {
  case "$1" in
    load_only_fuzz) echo "$SEEDS/load -max_len=16384 -dict=$ROOT/tests/fuzz/load.dict" ;;
    load_fuzz) echo "$SEEDS/load -max_len=65536 -dict=$ROOT/tests/fuzz/load.dict" ;;
    build_fuzz) echo "$SEEDS/build -max_len=131072 -dict=$ROOT/tests/fuzz/build.dict" ;;
    *) echo "unknown target $1" >&2; return 1 ;;
  esac
}

# A short allocation history and a smaller quarantine keep the load targets fast
# (about twice the executions per second); a found input replays with any options.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:malloc_context_size=8:quarantine_size_mb=64}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen

pids=()
for target in "${TARGETS[@]}"; do
  read -r seeds options <<<"$(target_options "$target")"
  corpus="$WORK/fuzz-corpus/$target"
  mkdir -p "$corpus"
  log="$WORK/fuzz-$target.log"
  echo "==> $target for $MINUTES min (log: $log)"
  # At the lowest priority on a busy machine an input can wait long for the
  # processor; a hang is an input that runs for two minutes.
  # shellcheck disable=SC2086
  nice -n 19 "$BUILD/bin/$target" "$corpus" "$seeds" $options \
    -max_total_time=$((MINUTES * 60)) -timeout=120 -rss_limit_mb=2560 \
    -print_final_stats=1 -artifact_prefix="$WORK/fuzz-artifacts/$target-" >"$log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!pids[@]}"; do
  target="${TARGETS[$i]}"
  log="$WORK/fuzz-$target.log"
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)
    last=$(grep -E '^#[0-9]+' "$log" | tail -1 || true)
    echo "==> $target: no findings, ${runs:-?} executions; last status: ${last:-?}"
  else
    echo "==> $target: FOUND A FAULT; see $log and $WORK/fuzz-artifacts/" >&2
    grep -E 'ERROR|SUMMARY|fuzz check failed|Test unit written' "$log" | head -20 >&2 || true
    status=1
  fi
done
exit $status
