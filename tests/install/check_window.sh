#!/usr/bin/env bash
# Runs inside an X server: starts the installed program through its launcher, traced, and checks that
#   - the window "标准零件" opens with an icon of its own, its process running in the program folder and
#     having read wqmat.mdb;
#   - on each page, choosing the first entry of the rating list (so the list was filled at start) loads a
#     facing drawing from the program folder.
# Screenshots of both pages are left in WORK_DIR.
#
# Usage: check_window.sh LAUNCHER PROGRAM_FOLDER WORK_DIR
set -euo pipefail

launcher=$1 program_folder=$2 work=$3
trace=$work/openat.trace

fail() {
    echo "FAIL: $*"
    echo "--- program output"
    cat "$work/program.log"
    exit 1
}

# Counts the files of the given name pattern that the program opened successfully.
opened() { grep -cE "openat\(AT_FDCWD, \"([^\"]*/)?$1\", [^)]*\) = [0-9]+$" "$trace" || true; }

# Waits up to five seconds for a file of the pattern to be opened more often than before.
wait_for_open() {
    local pattern=$1 before=$2
    for _ in $(seq 50); do
        [ "$(opened "$pattern")" -gt "$before" ] && return 0
        sleep 0.1
    done
    return 1
}

# Gives the rating list at (x, y) in the window the keyboard focus and moves it to its first entry.
choose_first_rating() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    xdotool key Down
}

strace -f -qq -e trace=openat -o "$trace" "$launcher" >"$work/program.log" 2>&1 &
tracer=$!
trap 'kill "$tracer" 2>/dev/null || true; wait "$tracer" 2>/dev/null || true' EXIT

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^标准零件$' | head -n 1) ||
    fail "the window 标准零件 did not open"
program=$(xdotool getwindowpid "$window")
trap 'kill "$program" 2>/dev/null || true; wait "$tracer" 2>/dev/null || true' EXIT
[ "$(readlink "/proc/$program/exe")" = "$program_folder/hgflange" ] ||
    fail "the window belongs to $(readlink "/proc/$program/exe"), not $program_folder/hgflange"
[ "$(readlink "/proc/$program/cwd")" = "$program_folder" ] ||
    fail "the program runs in $(readlink "/proc/$program/cwd"), not in $program_folder"
[ "$(opened 'wqmat\.mdb')" -gt 0 ] || fail "the program did not open wqmat.mdb"
# Without an icon of the program's own the window carries none, and window managers show their default.
icon=$(xprop -id "$window" _NET_WM_ICON)
[[ $icon == "_NET_WM_ICON(CARDINAL) = "* ]] || fail "the window has no icon ($icon)"
xdotool windowfocus --sync "$window"

# Positions in window pixels: pages start at (10, 28); the blind page is in front at start.
before=$(opened 'BlindRF[12]\.jpg')
choose_first_rating 100 110
wait_for_open 'BlindRF[12]\.jpg' "$before" || fail "no blind-flange drawing was loaded from the rating list"
import -window "$window" "$work/blind_page.png"

xdotool mousemove --window "$window" 30 18 click 1
before=$(opened 'FlangeRF[12]\.jpg')
choose_first_rating 110 110
wait_for_open 'FlangeRF[12]\.jpg' "$before" || fail "no flange drawing was loaded from the rating list"
import -window "$window" "$work/flange_page.png"

# The flange drawing stands at (178, 44), 383 x 288 pixels: a drawing there has far more than a few colours.
colours=$(convert "$work/flange_page.png" -crop 383x288+178+44 -format %k info:)
[ "$colours" -gt 16 ] || fail "the flange page shows no drawing ($colours colours where it stands)"
echo "window opened with its lists filled; both pages loaded their drawings (screenshots in $work)"
