#!/usr/bin/env bash
# Shared by run.sh and test.sh: install the Debian packages the build needs
# (only what is missing), then configure and build into build/.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
BUILD_TYPE="${BUILD_TYPE:-Release}"

REQUIRED_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev zlib1g-dev
  libgtest-dev libbenchmark-dev
  qt6-tools-dev qt6-l10n-tools poppler-utils
  librsvg2-bin dpkg-dev desktop-file-utils appstream shared-mime-info xdg-utils libglib2.0-bin qt6-translations-l10n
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

configure_and_build() {
  local jobs
  jobs="$(nproc 2>/dev/null || echo 2)"
  if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    echo "==> Configuring ($BUILD_TYPE) in $BUILD_DIR"
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" "$@"
  fi
  echo "==> Building"
  cmake --build "$BUILD_DIR" --parallel "$jobs"
}
