#!/usr/bin/env bash
# Installs what is missing, builds the programs, starts the game.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVP_TESTS=OFF
cmake --build build -j "$(nproc)"
if [ -x build/bin/VRD16 ]; then
  exec build/bin/VRD16 "$@"
fi
echo "The game program VRD16 is not built yet; the libraries and tools built are in build/."
