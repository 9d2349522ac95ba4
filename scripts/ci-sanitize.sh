#!/usr/bin/env bash
# The headless test programs (and the window tests on the offscreen platform)
# built with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan, and
# run through ctest. Any sanitizer report fails the test that caused it.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${ASAN_BUILD_DIR:-$ROOT/build-asan}"
JOBS="$(nproc 2>/dev/null || echo 2)"
TARGETS=(unit_datamodule unit_fdu unit_cli unit_commands unit_robustness gui_tests)

export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1"
# Only leaks of the system libraries behind the window tests are suppressed.
export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen

if [ ! -f "$BUILD/build.ninja" ]; then
  # -O1 keeps the sanitized tests quick without hiding the source lines.
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DCE_SANITIZE=ON -DCE_BUILD_BENCH=OFF
fi
echo "==> Building the test programs with AddressSanitizer and UndefinedBehaviorSanitizer in $BUILD"
cmake --build "$BUILD" --parallel "$JOBS" --target "${TARGETS[@]}"

echo "==> Running them"
cd "$BUILD"
ctest --output-on-failure --parallel "$JOBS" "$@"
