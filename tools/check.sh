#!/usr/bin/env bash
# Installs what building and testing need, fetches the genuine Access files the tests compare with (once,
# into build/test-mdb), builds the given preset (default: "default"; "asan" for AddressSanitizer and UBSan)
# and runs every test of it; a skipped test fails the check.
set -euo pipefail
preset=${1:-default}
cd "$(dirname "$0")/.."
bash tools/setup.sh program tests
bash tools/fetch_test_mdb.sh build/test-mdb
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(nproc)"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
ctest --preset "$preset" | tee "$log"
if grep -q '(Skipped)$' "$log"; then
  echo "check.sh: tests were skipped (listed above); every test must run" >&2
  exit 1
fi
