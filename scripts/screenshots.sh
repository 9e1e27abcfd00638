#!/bin/sh
# Takes screenshots of Quillmoor as it shows under Wine, from the build in
# build/win64: build/screenshots/main-window.png, the main window once the
# first registry box is answered, build/screenshots/test-button-hot.png,
# the same with the pointer on the test button, and
# build/screenshots/dropdown.png, the "File" drop-down shown. It runs on a virtual display
# and in a Wine prefix of its own, so no other window gets into the pictures.
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
program="$root/build/win64/src/app/Quillmoor.exe"
driver="$root/build/win64/tests/wine/mainwindow/screenshot_driver.exe"
if [ ! -f "$program" ] || [ ! -f "$driver" ]; then
    echo "Build first: scripts/build.sh" >&2
    exit 1
fi

unset DISPLAY
. ./scripts/display.sh
. ./scripts/prefix.sh
prepare_prefix "$root/build/wineprefix-shots"
cleanup() {
    /usr/lib/wine/wineserver -k 2>/dev/null || true
    [ -n "${STARTED_XVFB:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
}
trap cleanup EXIT

out="$root/build/screenshots"
mkdir -p "$out"
# Wine copies what the program painted to the display a moment later.
settle() { sleep 1; }

/usr/lib/wine/wine64 "$driver" start "$program"
settle
import -window root "$out/main-window.png"
/usr/lib/wine/wine64 "$driver" hover
settle
import -window root "$out/test-button-hot.png"
/usr/lib/wine/wine64 "$driver" dropdown
settle
import -window root "$out/dropdown.png"
/usr/lib/wine/wine64 "$driver" close
echo "Screenshots: $out/main-window.png $out/test-button-hot.png $out/dropdown.png"
