#!/bin/sh
# Sets up, builds and starts Quillmoor under Wine on your display. Without a
# display it starts a virtual one and leaves a screenshot of what shows.
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
./scripts/setup.sh
./scripts/build.sh
had_display="${DISPLAY:-}"
. ./scripts/display.sh
. ./scripts/prefix.sh
prepare_prefix "$root/build/wineprefix-run"
program="$root/build/win64/src/app/Quillmoor.exe"
if [ -n "$had_display" ] && [ -z "${STARTED_XVFB:-}" ]; then
    exec /usr/lib/wine/wine64 "$program"
fi
echo "No display: running Quillmoor on a virtual display ($DISPLAY)."
/usr/lib/wine/wine64 "$program" &
sleep 8
import -window root "$root/build/quillmoor-screenshot.png"
echo "What it shows: $root/build/quillmoor-screenshot.png"
echo "It keeps running there; stop it with: WINEPREFIX=$WINEPREFIX /usr/lib/wine/wineserver -k"
