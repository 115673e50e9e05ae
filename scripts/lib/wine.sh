# Shell functions shared by scripts/test, scripts/bench and scripts/run: an Xvfb display of our
# own and a Wine prefix that looks as Windows does. Source it; it defines functions only.

# start_display FILE: starts Xvfb on the first free display from :90, exports DISPLAY, writes its
# name into FILE and sets started_xvfb to the server's process id.
start_display() {
    local file=$1 n
    for n in $(seq 90 250); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        started_xvfb=$!
        for _ in $(seq 100); do
            if [ -e "/tmp/.X11-unix/X$n" ] && kill -0 "$started_xvfb" 2>/dev/null; then
                export DISPLAY=":$n"
                echo "$DISPLAY" >"$file"
                return 0
            fi
            kill -0 "$started_xvfb" 2>/dev/null || break
            sleep 0.1
        done
        started_xvfb=""
    done
    echo "cannot start Xvfb" >&2
    return 1
}

# make_prefix DIR: creates the Wine prefix DIR once (wineboot), with Wine's own fonts in its
# Fonts folder (Debian's Wine loads them from there only: caption buttons, dialogs), then starts
# its wineserver and tells Wine's X11 driver not to hand windows to a window manager.
make_prefix() {
    local prefix=$1
    if [ ! -f "$prefix/system.reg" ]; then
        echo "creating the Wine prefix $prefix"
        WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >/dev/null 2>&1
        WINEPREFIX="$prefix" wineserver -w
    fi
    mkdir -p "$prefix/drive_c/windows/Fonts"
    cp -n /usr/share/wine/fonts/*.ttf "$prefix/drive_c/windows/Fonts/" 2>/dev/null
    # One wineserver for the whole run, so that each program starts in a fraction of a second.
    # Its helper services start with the first program; start them here, away from CTest's
    # output pipes, which they would otherwise hold open after the test that started them.
    WINEPREFIX="$prefix" wineserver -p
    WINEPREFIX="$prefix" WINEDEBUG=-all \
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1 </dev/null
}
