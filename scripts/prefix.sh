# Sourced by the run and test scripts: prepare_prefix DIR makes a Wine prefix
# there on first use. Programs run in a virtual desktop, so Wine draws window
# frames and captions itself even where no window manager runs.
prepare_prefix() {
    export WINEPREFIX="$1" WINEDEBUG=-all WINELOADER=/usr/lib/wine/wine64
    if [ ! -f "$WINEPREFIX/.quillmoor-ready" ]; then
        rm -rf "$WINEPREFIX"
        /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1
        /usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
        /usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f >/dev/null 2>&1
        # A crashing test program must end, not wait in the debugger.
        /usr/lib/wine/wine64 reg delete 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /f >/dev/null 2>&1
        /usr/lib/wine/wineserver -w
        touch "$WINEPREFIX/.quillmoor-ready"
    fi
}
