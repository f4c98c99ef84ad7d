#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Drawmancer (run as root).
set -euo pipefail
pkgs=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgtest-dev libgmock-dev
      libbenchmark-dev libxlsxwriter-dev zlib1g-dev fonts-liberation2 fonts-dejavu-core clang libclang-rt-14-dev
      dpkg-dev file man-db appstream desktop-file-utils)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
