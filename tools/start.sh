#!/usr/bin/env bash
# Installs what is missing, builds insVELDRIX and starts the wizard.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh run
cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DINSVELDRIX_TESTS=OFF -DINSVELDRIX_BENCH=OFF
cmake --build build/run
exec build/run/app/insVELDRIX
