#!/bin/sh
# Prints how long Quillmoor (the 64-bit build, under Wine) takes from process
# start to its first message box, beside the floor: a program that shows only
# that box, the same way. Figures only; nothing here passes or fails on time.
# Usage: scripts/benchmark.sh [RUNS]   (runs of each program, default 15)
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
[ -f build/win64/CMakeCache.txt ] || ./scripts/build.sh
cmake --build build/win64 -j"$(nproc)" --target Quillmoor startup_floor startup_timer >/dev/null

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
/usr/lib/wine/wine64 build/win64/bench/startup_timer.exe \
    "$(windows_path "$root/build/win64/bench/Quillmoor.floor.exe")" \
    "$(windows_path "$root/build/win64/src/app/Quillmoor.exe")" ${1:+"$1"}
