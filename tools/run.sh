#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it from its build folder, which holds
# wqmat.mdb and the four facing drawings the window reads.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)"
cd build/default
exec ./hgflange "$@"
