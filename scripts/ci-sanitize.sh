#!/usr/bin/env bash
# The headless test programs (and the window tests on the offscreen platform)
# built with AddressSanitizer and UndefinedBehaviorSanitizer (preset asan, in
# build-asan) and run through ctest. Any sanitizer report fails the test that
# caused it; the preset sets the sanitizers' options.
set -euo pipefail

PRESET=asan
source "$(dirname "$0")/setup.sh"

configure_and_build asan

echo "==> Running them"
cd "$ROOT"
ctest --preset asan --parallel "$(nproc 2>/dev/null || echo 2)" "$@"
