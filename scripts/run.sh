#!/bin/sh
# Sets up, builds and starts Quillmoor under Wine on your display: the 32-bit
# program where the machine can run 32-bit code, the 64-bit build elsewhere.
# Without a display it starts a virtual one and leaves a screenshot of what
# shows.
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
./scripts/setup.sh
./scripts/build.sh
had_display="${DISPLAY:-}"
. ./scripts/display.sh
. ./scripts/prefix.sh
. ./scripts/runs32bit.sh
prepare_prefix "$root/build/wineprefix-run"
# The 32-bit program is the product; the 64-bit build stands in for it where
# the machine cannot run 32-bit code.
if runs_32bit_code; then
    program="$root/build/win32/src/app/Quillmoor.exe" loader=/usr/lib/wine/wine
else
    program="$root/build/win64/src/app/Quillmoor.exe" loader=/usr/lib/wine/wine64
fi
if [ -n "$had_display" ] && [ -z "${STARTED_XVFB:-}" ]; then
    exec "$loader" "$program"
fi
echo "No display: running Quillmoor on a virtual display ($DISPLAY)."
"$loader" "$program" &
sleep 8
import -window root "$root/build/quillmoor-screenshot.png"
echo "What it shows: $root/build/quillmoor-screenshot.png"
echo "It keeps running there; stop it with: WINEPREFIX=$WINEPREFIX /usr/lib/wine/wineserver -k"
