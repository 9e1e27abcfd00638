#!/bin/sh
# Prints the program's figures (the 64-bit build, under Wine); nothing here
# passes or fails on time.
#  - Start-up: how long Quillmoor takes from process start to its first
#    message box, beside the floor: a program that shows only that box, the same way.
#  - The "File" drop-down: the time from the press to the drop-down painted on
#    the screen, the first time and later.
#  - What the main window holds (GDI and USER objects, windows, private
#    bytes) over a thousand drop-downs and a thousand test-button clicks.
# Usage: scripts/benchmark.sh [RUNS]   (runs of each start-up program and
#        drop-downs timed, default 15 and 20; ROUNDS=n sets the thousand)
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
[ -f build/win64/CMakeCache.txt ] || ./scripts/build.sh
cmake --build build/win64 -j"$(nproc)" \
    --target Quillmoor startup_floor startup_timer dropdown_timer dropdown_resources >/dev/null

. ./scripts/display.sh
. ./scripts/prefix.sh
prepare_prefix "$root/build/wineprefix-bench"
cleanup() {
    /usr/lib/wine/wineserver -k 2>/dev/null || true
    [ -n "${STARTED_XVFB:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
}
trap cleanup EXIT
# A server that stays up keeps its start out of the first measured run.
/usr/lib/wine/wineserver -p

# The prefix maps drive Z: to the root of the file system.
windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }
echo "== Start-up"
/usr/lib/wine/wine64 build/win64/bench/startup_timer.exe \
    "$(windows_path "$root/build/win64/bench/Quillmoor.floor.exe")" \
    "$(windows_path "$root/build/win64/src/app/Quillmoor.exe")" ${1:+"$1"}
echo "== The File drop-down"
/usr/lib/wine/wine64 build/win64/bench/dropdown_timer.exe ${1:+"$1"}
echo "== What the main window holds over time"
/usr/lib/wine/wine64 build/win64/bench/dropdown_resources.exe ${ROUNDS:+"$ROUNDS"}
