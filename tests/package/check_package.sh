#!/usr/bin/env bash
# Builds the Debian package with CPack, lists and unpacks it, runs the unpacked
# programs and validates the unpacked desktop entry, metainfo and MIME type.
# Usage: check_package.sh BUILD_DIR DEMO_FDU VERSION APP_ID
set -euo pipefail
BUILD_DIR=$1 DEMO=$2 VERSION=$3 APP_ID=$4

if ! command -v dpkg-deb >/dev/null; then
  echo "SKIP: no dpkg-deb, so this is not a Debian system and no .deb can be built or read"
  exit 77
fi
for tool in cpack dpkg-shlibdeps desktop-file-validate appstreamcli update-mime-database; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/setup.sh installs it)"; exit 1; }
done

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack --config "$BUILD_DIR/CPackConfig.cmake" -B "$WORK/out" >"$WORK/cpack.log" 2>&1 \
  || { cat "$WORK/cpack.log"; fail "cpack did not build the package"; }
DEB="$WORK/out/channel-editor_${VERSION}_$(dpkg --print-architecture).deb"
[ -f "$DEB" ] || { ls "$WORK/out"; fail "no $DEB"; }

echo "== dpkg-deb -c $(basename "$DEB")"
dpkg-deb -c "$DEB" | tee "$WORK/contents"
for path in usr/bin/channel-editor usr/bin/fdutool \
            "usr/share/applications/$APP_ID.desktop" \
            "usr/share/icons/hicolor/scalable/apps/$APP_ID.svg" \
            "usr/share/mime/packages/$APP_ID.xml" \
            "usr/share/metainfo/$APP_ID.metainfo.xml" \
            usr/share/man/man1/channel-editor.1.gz usr/share/man/man1/fdutool.1.gz \
            usr/share/doc/channel-editor/copyright; do
  grep -q " \./$path\$" "$WORK/contents" || fail "the package lacks /$path"
done
for size in 16 32 48 64 128 256; do
  grep -q " \./usr/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png\$" "$WORK/contents" \
    || fail "the package lacks the ${size} px icon"
done
grep -q " root/root " "$WORK/contents" || fail "files are not owned by root"

echo "== control"
dpkg-deb -f "$DEB" Package Version Section Maintainer Depends | tee "$WORK/control"
[ "$(dpkg-deb -f "$DEB" Version)" = "$VERSION" ] || fail "package version is not $VERSION"
dpkg-deb -f "$DEB" Depends | grep -q "libqt6widgets6" || fail "Depends lacks the Qt 6 widgets library"
dpkg-deb -f "$DEB" Depends | grep -q "libdeflate0" || fail "Depends lacks libdeflate, which packs and unpacks the sections"
dpkg-deb -f "$DEB" Recommends | grep -q "dtv-scan-tables" || fail "Recommends lacks dtv-scan-tables, the satellites to add from"

echo "== unpacked"
dpkg-deb -x "$DEB" "$WORK/root"
ROOT="$WORK/root"
[ "$("$ROOT/usr/bin/fdutool" --version)" = "fdutool $VERSION" ] || fail "fdutool --version"
[ "$("$ROOT/usr/bin/channel-editor" --version)" = "channel-editor $VERSION" ] || fail "channel-editor --version"
"$ROOT/usr/bin/fdutool" info "$DEMO" | tee "$WORK/info"
grep -q "^  satellites  *[1-9]" "$WORK/info" || fail "fdutool info did not read the demo list"
desktop-file-validate "$ROOT/usr/share/applications/$APP_ID.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$ROOT/usr/share/metainfo/$APP_ID.metainfo.xml" || fail "appstreamcli validate"
update-mime-database "$ROOT/usr/share/mime" >/dev/null 2>&1 || fail "update-mime-database refused the MIME package"
grep -q ":application/x-zelbrin-fdu:\*\.fdu\$" "$ROOT/usr/share/mime/globs2" || fail "no *.fdu glob"
for page in channel-editor fdutool; do
  gzip -t "$ROOT/usr/share/man/man1/$page.1.gz" || fail "$page.1.gz is not gzip"
done
echo "package checked: $(basename "$DEB")"
