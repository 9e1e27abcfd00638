#!/bin/sh
# Sets up, builds and runs every test: the native tests of the portable layer
# (under AddressSanitizer and UBSan), the picture checks, the checks of both
# built programs, and the Windows tests under Wine (in-process tests and
# end-to-end tests of Quillmoor.exe, of the 64-bit build and, where the
# machine can run 32-bit code, of the 32-bit one).
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
./scripts/setup.sh
./scripts/build.sh

. ./scripts/display.sh
. ./scripts/prefix.sh
. ./scripts/runs32bit.sh
cleanup() {
    for prefix in "$root/build/wineprefix" "$root/build/wineprefix-e2e"; do
        WINEPREFIX="$prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true
    done
    [ -n "${STARTED_XVFB:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
}
trap cleanup EXIT

# Both prefixes are made side by side on the first run; each test program
# runs in the in-process prefix, the end-to-end tests in their own.
(prepare_prefix "$root/build/wineprefix-e2e") &
e2e_prefix_job=$!
prepare_prefix "$root/build/wineprefix"
wait "$e2e_prefix_job"
# Each prefix's wineserver and virtual desktop run for the whole test run, so
# no test program pays for starting them or waits on them when it ends. A
# server left running by an earlier run serves just as well.
for prefix in "$root/build/wineprefix" "$root/build/wineprefix-e2e"; do
    WINEPREFIX="$prefix" /usr/lib/wine/wineserver -p 2>/dev/null || true
    WINEPREFIX="$prefix" /usr/lib/wine/wine64 explorer /desktop=Default,1280x1024 >/dev/null 2>&1 &
done

failed=0
echo "== Native tests"
ctest --test-dir build/host --output-on-failure -j"$(nproc)" || failed=1
echo "== Picture checks"
python3 -m unittest discover -s tests/pictures || failed=1
echo "== Windows tests under Wine"
export WINEPREFIX="$root/build/wineprefix" QUILLMOOR_E2E_PREFIX="$root/build/wineprefix-e2e"
ctest --test-dir build/win32 --output-on-failure || failed=1
# A program that Wine has just started for the first time now and then hangs
# on its way out; a test that fails is run once more before it counts.
ctest --test-dir build/win64 --output-on-failure -j4 --repeat until-pass:2 || failed=1
# What users get is the 32-bit build: where this machine can run 32-bit code,
# the end-to-end tests run once more, against that program.
if runs_32bit_code; then
    echo "== End-to-end tests of the 32-bit Quillmoor.exe under Wine"
    QUILLMOOR_EXE="$root/build/win32/src/app/Quillmoor.exe" \
        ctest --test-dir build/win64 --output-on-failure -R '^e2e_' --repeat until-pass:2 || failed=1
else
    echo "== This machine cannot run 32-bit x86 code: the end-to-end tests ran against the 64-bit Quillmoor.exe only"
fi
exit $failed
