#!/usr/bin/env bash
# Installs what is missing, builds, and starts Drawmancer on the bundled 5 of 36 example.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DDRAWMANCER_TESTS=OFF
cmake --build build
exec ./build/drawmancer "${1:-examples/5x36.txt}"
