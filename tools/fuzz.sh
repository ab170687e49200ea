#!/usr/bin/env bash
# tools/fuzz.sh [SECONDS]
#
# Fuzzes the database's open path for SECONDS (default 60), split between its two libFuzzer targets: the
# whole open of a SQLite or Access file (open_fuzzer) and the parse of the Access reader's table stream
# (table_stream_fuzzer). Builds them with clang, AddressSanitizer and UBSan in build/fuzz, and starts from
# small generated files, the shipped table, and the genuine Access files of build/test-mdb when present.
# An input that crashes a target is left in build/fuzz/crashes/, one that made the Access reader crash, hang or
# run out of memory in build/fuzz/reader-failures/; copy it into tests/access/regressions/, where a normal
# test opens it. Exits non-zero when a target crashed.
set -euo pipefail
seconds=${1:-60}
cd "$(dirname "$0")/.."

# The fuzz targets live in the test tree, so the build configures it and needs the tests' packages too.
bash tools/setup.sh program tests fuzz
build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DHGFLANGE_SANITIZE=ON -DHGFLANGE_FUZZ=ON -DHGFLANGE_BENCHMARKS=OFF -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
  >/dev/null
cmake --build "$build" -j 8 --target open_fuzzer table_stream_fuzzer write_fuzz_seeds make_database \
  hgflange-mdb-reader

corpus=$build/corpus
mkdir -p "$corpus/open" "$corpus/stream" "$build/crashes"
"$build/tests/access/fuzz/write_fuzz_seeds" "$corpus/open"
"$build/tools/make_database/make_database" assets/HG20615.csv "$corpus/open/shipped.sqlite"
for genuine in build/test-mdb/*.mdb; do
  [ -e "$genuine" ] && [ "$(stat -c %s "$genuine")" -le 131072 ] && cp "$genuine" "$corpus/open/"
done
for seed in "$corpus/open"/*; do
  "$build/hgflange-mdb-reader" "$seed" >"$corpus/stream/$(basename "$seed").stream" 2>/dev/null || true
done

export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
# Inputs on which the Access reader crashed, hung or ran out of memory: candidates for regression inputs.
export HGFLANGE_FUZZ_READER_FAILURES=$build/reader-failures
status=0
half=$(( (seconds + 1) / 2 ))
# Inputs that send the Access reader into a loop take its 5 s limit, far below libFuzzer's -timeout.
"$build/open_fuzzer" -max_total_time="$half" -timeout=30 -max_len=131072 -print_final_stats=1 \
  -artifact_prefix="$build/crashes/open-" "$corpus/open" || status=1
"$build/table_stream_fuzzer" -max_total_time="$half" -max_len=65536 -print_final_stats=1 \
  -artifact_prefix="$build/crashes/stream-" "$corpus/stream" || status=1
if [ -d "$HGFLANGE_FUZZ_READER_FAILURES" ]; then
  echo "fuzz.sh: inputs that made the Access reader fail, each a connection failure: $HGFLANGE_FUZZ_READER_FAILURES"
fi
if [ "$status" -ne 0 ]; then
  echo "fuzz.sh: a target failed; its input is in $build/crashes/" >&2
fi
exit "$status"
