#!/usr/bin/env bash
# Builds the Debian package build/channel-editor_VERSION_ARCH.deb (installing what
# is missing and building first). Install it with: sudo apt-get install ./build/<that file>
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
source "$ROOT/scripts/setup.sh"

install_packages
configure_and_build

cd "$BUILD_DIR"
cpack --config CPackConfig.cmake -G DEB
ls -1 "$BUILD_DIR"/*.deb
