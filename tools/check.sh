#!/usr/bin/env bash
# Installs what is missing, builds the given preset (default: "default"; "asan" for AddressSanitizer and
# UBSan) and runs every test of it.
set -euo pipefail
preset=${1:-default}
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset"
