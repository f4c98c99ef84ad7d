#!/usr/bin/env bash
# Builds the Debian package in Release, installs it on this machine with apt-get, checks the
# installed program (an example through drawmancer-cli, drawmancer --version offscreen, the menu
# entry, icon, manual, man pages, completion, metainfo) and removes it again. Run as root.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build-pkg -G Ninja -DCMAKE_BUILD_TYPE=Release -DDRAWMANCER_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr
cmake --build build-pkg
rm -f build-pkg/drawmancer_*.deb
(cd build-pkg && cpack -G DEB)
deb=$(ls build-pkg/drawmancer_*.deb)
echo "package: $deb"
dpkg-deb --info "$deb" | sed -n 's/^ *Depends:/Depends:/p'

cleanup() { DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq drawmancer >/dev/null 2>&1 || true; }
trap cleanup EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "./$deb"

fail() { echo "package test: $*" >&2; exit 1; }
out=$(drawmancer-cli /usr/share/drawmancer/examples/5x36.txt check) || fail "drawmancer-cli check failed"
[[ $out == OK:* ]] || fail "unexpected check output: $out"
ver=$(QT_QPA_PLATFORM=offscreen drawmancer --version 2>/dev/null) || fail "drawmancer --version failed"
[[ $ver == "Drawmancer 3."* ]] || fail "unexpected version: $ver"
desktop=/usr/share/applications/io.github.drawmancer.Drawmancer.desktop
grep -q '^Name=Drawmancer$' "$desktop" || fail "no menu entry"
grep -q '^Icon=drawmancer$' "$desktop" || fail "menu entry without the icon"
[ -f /usr/share/icons/hicolor/scalable/apps/drawmancer.svg ] || fail "no SVG icon"
[ -f /usr/share/icons/hicolor/48x48/apps/drawmancer.png ] || fail "no 48x48 icon"
[ -f "/usr/share/doc/drawmancer/Drawmancer. Manual.pdf" ] || fail "no manual"
[ -f /usr/share/bash-completion/completions/drawmancer-cli ] || fail "no bash completion"
if command -v man >/dev/null; then
  man -w drawmancer-cli >/dev/null || fail "man drawmancer-cli not found"
  man -w drawmancer >/dev/null || fail "man drawmancer not found"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net /usr/share/metainfo/io.github.drawmancer.Drawmancer.metainfo.xml \
    || fail "metainfo does not validate"
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop entry does not validate"
fi
echo "package test: installed, checked and removed $deb"
