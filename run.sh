#!/usr/bin/env bash
# Build (installing what is missing) and start the channel editor.
# Usage: ./run.sh [FILE.fdu]   (without FILE the bundled demo list opens)
set -euo pipefail
ROOT="$(cd "$(dirname "$0")" && pwd)"
source "$ROOT/scripts/setup.sh"

install_packages
configure_and_build

FILE="${1:-$ROOT/build/samples/demo.fdu}"
if [ ! -f "$FILE" ]; then
  echo "error: no such file: $FILE" >&2
  exit 1
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" = "" ]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset), so the window cannot open."
  echo "Summary of $FILE:"
  exec "$BUILD_DIR/bin/fdutool" info "$FILE"
fi
exec "$BUILD_DIR/bin/channel-editor" "$FILE"
