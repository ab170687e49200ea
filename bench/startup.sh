#!/usr/bin/env bash
# Start-up benchmark: whole-process time from launch to the first painted frame, and peak memory, of
#   program  the real window with its database opened and its lists filled (hgflange_startup_bench),
#   floor    the same controls with no database and no behaviour (hgflange_floor_window),
#   empty    one empty window (hgflange_empty_window),
# run alternately, on the offscreen platform and under Xvfb, with the median of each.
#
# Usage: bench/startup.sh BUILD_DIR [RUNS]     (RUNS per program and platform, at least 20; default 30)
set -euo pipefail
export LC_ALL=C

series_only=false
if [ "${1:-}" = --series ]; then
    series_only=true
    shift
fi
build_dir=$(cd "${1:?usage: $0 BUILD_DIR [RUNS]}" && pwd)
runs=${2:-30}
script=$(readlink -f "$0")
programs=(empty floor program)
declare -A executable=([empty]=hgflange_empty_window [floor]=hgflange_floor_window [program]=hgflange_startup_bench)

if [ "$runs" -lt 20 ]; then
    echo "at least 20 runs each, not $runs" >&2
    exit 2
fi
for name in "${programs[@]}"; do
    if [ ! -x "$build_dir/${executable[$name]}" ]; then
        echo "missing $build_dir/${executable[$name]}: build the bench targets first" >&2
        exit 2
    fi
done

# One series on the platform already chosen in QT_QPA_PLATFORM: prints "name milliseconds kilobytes" per run.
run_series() {
    cd "$build_dir"
    local run name started ended rss_file
    rss_file=$(mktemp)
    # One unmeasured round, so that every program starts from warm file caches.
    for name in "${programs[@]}"; do
        "./${executable[$name]}" >/dev/null 2>&1
    done
    # Every other round runs in reverse order, so that each program follows each other one equally often;
    # the pause lets the display server finish with the last client before the next one starts.
    local round=("${programs[@]}") reversed=()
    for ((run = ${#programs[@]} - 1; run >= 0; run--)); do
        reversed+=("${programs[$run]}")
    done
    for ((run = 0; run < runs; run++)); do
        if ((run % 2)); then round=("${reversed[@]}"); else round=("${programs[@]}"); fi
        for name in "${round[@]}"; do
            sleep 0.1
            started=$EPOCHREALTIME
            /usr/bin/time -f %M -o "$rss_file" "./${executable[$name]}" >/dev/null 2>&1
            ended=$EPOCHREALTIME
            awk -v n="$name" -v a="$started" -v b="$ended" -v k="$(cat "$rss_file")" \
                'BEGIN { printf "%s %.3f %d\n", n, (b - a) * 1000, k }'
        done
    done
    rm -f "$rss_file"
}

if $series_only; then
    run_series
    exit 0
fi

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

report() {
    local platform=$1 samples=$2 name
    declare -A ms kb
    for name in "${programs[@]}"; do
        ms[$name]=$(awk -v n="$name" '$1 == n { print $2 }' "$samples" | median)
        kb[$name]=$(awk -v n="$name" '$1 == n { print $3 }' "$samples" | median)
    done
    echo
    echo "$platform, $runs runs each, medians"
    printf '%-8s %10s %10s %10s %12s %14s\n' "" "time ms" "÷ floor" "÷ empty" "peak RSS MB" "RSS − floor MB"
    for name in "${programs[@]}"; do
        awk -v n="$name" -v t="${ms[$name]}" -v tf="${ms[floor]}" -v te="${ms[empty]}" \
            -v k="${kb[$name]}" -v kf="${kb[floor]}" \
            'BEGIN { printf "%-8s %10.1f %10.3f %10.3f %12.1f %14.1f\n", n, t, t / tf, t / te, k / 1024, (k - kf) / 1024 }'
    done
    awk -v t="${ms[program]}" -v tf="${ms[floor]}" -v k="${kb[program]}" -v kf="${kb[floor]}" 'BEGIN {
        printf "goal: time at most 1.10 × floor: %s (%.3f); peak RSS at most floor + 3 MB: %s (%+.1f MB)\n",
            (t <= 1.10 * tf) ? "met" : "missed", t / tf, (k - kf <= 3 * 1024) ? "met" : "missed", (k - kf) / 1024 }'
}

samples=$(mktemp -d)
trap 'rm -rf "$samples"' EXIT
QT_QPA_PLATFORM=offscreen run_series >"$samples/offscreen"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    "$script" --series "$build_dir" "$runs" >"$samples/xvfb"
report offscreen "$samples/offscreen"
report "Xvfb (xcb)" "$samples/xvfb"
