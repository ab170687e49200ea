#!/usr/bin/env bash
# Installs what building and running the program needs, builds the program alone (with its database, its
# drawings and the Access reader; no tests, no benchmarks) and starts it from its build folder, which holds
# wqmat.mdb and the four facing drawings the window reads.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh program
cmake --preset run
cmake --build --preset run -j "$(nproc)"
cd build/run
exec ./hgflange "$@"
