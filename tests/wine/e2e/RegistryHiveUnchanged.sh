#!/bin/sh
# A run of Quillmoor leaves the user's registry hive as it found it.
#
#   RegistryHiveUnchanged.sh WINE_RUN CONTROL_PROGRAM SCENARIO_PROGRAM GTEST_FILTER
#
# Wine keeps HKEY_CURRENT_USER in the prefix's user.reg and writes it when the
# wineserver shuts down, so the hive is read with the server stopped, before
# and after a run. Wine itself re-stamps the modification time of a few keys
# on any run (Software\Wine\Fonts); a run of a program that does nothing of its
# own shows which. The scenario's hive must then be the same byte for byte,
# apart from those keys' time stamps: no value, no key, no other time stamp
# may change.
set -u
wine_run=$1 control=$2 scenario=$3 filter=$4
: "${WINEPREFIX:?the end-to-end prefix}"
server=/usr/lib/wine/wineserver
hive="$WINEPREFIX/user.reg"
work=$(mktemp -d)

# The other end-to-end tests expect the persistent server the test script
# started; put it back as it was, whatever happens here.
was_running=0
"$server" -k 2>/dev/null && was_running=1
"$server" -w
finish() {
    if [ "$was_running" = 1 ]; then
        # Neither the server nor the programs that the first program of a new
        # server starts and leaves running (wineboot, winemenubuilder, the
        # desktop) may hold on to the output that ctest reads to its end.
        "$server" -p </dev/null >/dev/null 2>&1
        "$wine_run" "$control" </dev/null >/dev/null 2>&1
    fi
    rm -rf "$work"
}
trap finish EXIT

fail() {
    echo "FAILED: $*"
    exit 1
}

# run NAME PROGRAM [ARGUMENTS...]: runs the program in a server of its own and
# keeps the hive that server saves as $work/NAME.reg.
run() {
    name=$1
    shift
    "$wine_run" "$@" </dev/null >"$work/$name.log" 2>&1
    status=$?
    "$server" -w
    cp "$hive" "$work/$name.reg"
    if [ "$status" != 0 ]; then
        cat "$work/$name.log"
        fail "$name ended with exit code $status"
    fi
}

# time_stamped_keys A B: the keys whose time stamp lines differ between the
# hives; fails when anything but time stamps differs.
time_stamped_keys() {
    diff "$1" "$2" | grep '^[<>]' >"$work/changes"
    if grep -v -e '^[<>] \[.*\] [0-9]*$' -e '^[<>] #time=' "$work/changes" >"$work/other"; then
        cat "$work/other"
        return 1
    fi
    sed -n 's/^> \[\(.*\)\] [0-9]*$/\1/p' "$work/changes"
}

# without_time_stamps KEYS_FILE HIVE: the hive with the time stamps of those keys blanked.
without_time_stamps() {
    awk 'FILENAME == ARGV[1] { keys[$0] = 1; next }
         skip && /^#time=/ { print "#time="; skip = 0; next }
         { skip = 0 }
         /^\[.*\] [0-9]+$/ {
             key = substr($0, 2, length($0) - 1); sub(/\] [0-9]+$/, "", key)
             if (key in keys) { print "[" key "] 0"; skip = 1; next }
         }
         { print }' "$1" "$2"
}

cp "$hive" "$work/start.reg"
run control "$control"
time_stamped_keys "$work/start.reg" "$work/control.reg" >"$work/wine-keys" ||
    fail "a run of a program that does nothing changed more than time stamps"
run scenario "$scenario" --gtest_filter="$filter"
grep -q '^\[  PASSED  \] 1 test' "$work/scenario.log" || { cat "$work/scenario.log"; fail "the scenario did not run"; }

if cmp -s "$work/control.reg" "$work/scenario.reg"; then
    echo "user.reg is the same byte for byte after the run"
    exit 0
fi
without_time_stamps "$work/wine-keys" "$work/control.reg" >"$work/before"
without_time_stamps "$work/wine-keys" "$work/scenario.reg" >"$work/after"
if ! cmp -s "$work/before" "$work/after"; then
    diff "$work/control.reg" "$work/scenario.reg"
    fail "the run changed the user's hive"
fi
echo "user.reg is the same byte for byte after the run but for the time stamps Wine renews on any run, of:"
sed 's/^/  /' "$work/wine-keys"
