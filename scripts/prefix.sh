# Sourced by the run and test scripts: prepare_prefix DIR makes a Wine prefix
# there on first use, and again once Wine's 32-bit part has been installed. Programs run in a virtual desktop, so Wine draws window
# frames and captions itself even where no window manager runs. Wine has no
# Tahoma of its own and would draw it with a font one pixel shorter, which
# the forms (designed for Tahoma's 13-pixel line) would take for a different
# screen resolution; DejaVu Sans has Tahoma's line height, so it stands in.
prepare_prefix() {
    export WINEPREFIX="$1" WINEDEBUG=-all WINELOADER=/usr/lib/wine/wine64
    # A prefix made before Wine's 32-bit part was installed cannot run 32-bit programs.
    marker="$WINEPREFIX/.quillmoor-prefix-3"
    [ -x /usr/lib/wine/wine ] && marker="$marker-with-32-bit"
    if [ ! -f "$marker" ]; then
        rm -rf "$WINEPREFIX"
        /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1
        /usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
        /usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f >/dev/null 2>&1
        /usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Tahoma /d 'DejaVu Sans' /f >/dev/null 2>&1
        # A crashing program must end with a backtrace, not wait in a crash dialog.
        /usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
        /usr/lib/wine/wineserver -w
        touch "$marker"
    fi
}
