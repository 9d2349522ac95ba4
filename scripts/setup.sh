#!/usr/bin/env bash
# Shared by run.sh, test.sh and scripts/: install the Debian packages the build
# needs (only what is missing), then configure and build a preset of
# CMakePresets.json: PRESET, release (into build/) unless set.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PRESET="${PRESET:-release}"

# The build folder of a preset: build/ for release, build-NAME/ for the others.
preset_dir() {
  if [ "$1" = release ]; then echo "$ROOT/build"; else echo "$ROOT/build-$1"; fi
}
BUILD_DIR="$(preset_dir "$PRESET")"

REQUIRED_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev zlib1g-dev libdeflate-dev
  libgtest-dev libbenchmark-dev
  qt6-tools-dev qt6-l10n-tools poppler-utils clang-format
  librsvg2-bin dpkg-dev desktop-file-utils appstream shared-mime-info xdg-utils libglib2.0-bin qt6-translations-l10n
  dtv-scan-tables
)

missing_packages() {
  local pkg
  for pkg in "${REQUIRED_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      printf '%s\n' "$pkg"
    fi
  done
}

install_packages() {
  local missing
  mapfile -t missing < <(missing_packages "$@")
  [ "${#missing[@]}" -eq 0 ] && return 0
  echo "==> Installing missing Debian packages: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo="sudo"
    else
      echo "error: these packages are missing and I am neither root nor able to use sudo:" >&2
      echo "       ${missing[*]}" >&2
      echo "       install them with: apt-get install ${missing[*]}" >&2
      exit 1
    fi
  fi
  if ! $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"; then
    echo "==> apt-get install failed; refreshing the package lists and trying once more"
    $sudo apt-get update
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" || {
      echo "error: could not install: ${missing[*]}" >&2
      exit 1
    }
  fi
}

# configure_and_build [PRESET [TARGET...]]: configures PRESET (default $PRESET)
# once, then builds the preset's targets, or only TARGETs when given.
configure_and_build() {
  local preset="${1:-$PRESET}"
  if [ $# -gt 0 ]; then shift; fi
  local jobs dir
  jobs="$(nproc 2>/dev/null || echo 2)"
  dir="$(preset_dir "$preset")"
  if [ ! -f "$dir/build.ninja" ]; then
    echo "==> Configuring preset $preset in $dir"
    (cd "$ROOT" && cmake --preset "$preset")
  fi
  echo "==> Building preset $preset"
  local targets=()
  if [ $# -gt 0 ]; then targets=(--target "$@"); fi
  (cd "$ROOT" && cmake --build --preset "$preset" --parallel "$jobs" "${targets[@]}")
}
