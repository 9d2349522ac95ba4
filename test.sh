#!/usr/bin/env bash
# Build (installing what is missing) and run the whole test suite headless.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")" && pwd)"
source "$ROOT/scripts/setup.sh"

install_packages
configure_and_build

# The test preset runs them on the offscreen platform and shows the output of a failure.
cd "$ROOT"
ctest --preset "$PRESET" --parallel "$(nproc 2>/dev/null || echo 2)" "$@"
