# Shell functions shared by scripts/setup, scripts/test, scripts/bench, scripts/run and the test
# launcher: which Wine runs the Windows programs, how to run them with it, an Xvfb display of our
# own and a Wine prefix that looks as Windows does. Source it; it defines functions only.
#
# Wine 9.0 or later on the host runs the programs directly. An older host Wine (Debian 12 has 8.0,
# which falls behind at 50 frames a second once the monitors are full) is passed over for Wine 10
# in a Debian 13 root that scripts/setup makes once and every clone shares; the programs run there
# through bubblewrap. VORN_WINE=system uses the host's Wine whatever its version, VORN_WINE=root the
# root; VORN_ROOT chooses the root's folder.

wine_lib_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
wine_clone_dir=$(cd "$wine_lib_dir/../.." && pwd)

# The Debian 13 root's folder: outside the clone, so that clones share it.
wine_root_dir() {
    if [ -n "${VORN_ROOT:-}" ]; then
        realpath -m "$VORN_ROOT"
    elif [ "$(id -u)" -eq 0 ]; then
        echo /var/cache/vornmonitor/debian13
    else
        echo "${XDG_CACHE_HOME:-$HOME/.cache}/vornmonitor/debian13"
    fi
}

# wine_major_version TEXT: the major number of a "wine-10.0 (...)" version text, 0 when none.
wine_major_version() {
    local major
    major=$(sed -n 's/^wine-\([0-9][0-9]*\)\..*/\1/p' <<<"$1" | head -n 1)
    echo "${major:-0}"
}

# True when the host's Wine is installed and recent enough to run the programs itself.
host_wine_is_current() {
    command -v wine >/dev/null 2>&1 || return 1
    [ "$(wine_major_version "$(wine --version 2>/dev/null)")" -ge 9 ]
}

# wine_mode: "system" or "root", from VORN_WINE or the host's Wine; remembered for the run in
# VORN_WINE_MODE, so that the programs a script starts decide the same way.
wine_mode() {
    if [ -z "${VORN_WINE_MODE:-}" ]; then
        case ${VORN_WINE:-} in
            system | root) VORN_WINE_MODE=$VORN_WINE ;;
            "") if host_wine_is_current; then VORN_WINE_MODE=system; else VORN_WINE_MODE=root; fi ;;
            *) echo "VORN_WINE must be 'system' or 'root', not '$VORN_WINE'" >&2; return 1 ;;
        esac
        export VORN_WINE_MODE
    fi
    echo "$VORN_WINE_MODE"
}

# wine_world_command: sets the array wine_world to the command that runs a program of the Wine
# world: nothing for the host's Wine, bubblewrap into the root otherwise. The root sees the clone,
# the temporary folder (with the X socket and wineserver's sockets), the current WINEPREFIX, the
# folders in VORN_WINE_BINDS (colon-separated), the CUPS socket and the printed PDF files.
wine_world_command() {
    wine_world=()
    [ "$(wine_mode)" = root ] || return 0
    local root entry name path bound=() seen skip
    root=$(wine_root_dir)
    wine_world=(bwrap --die-with-parent --dev-bind /dev /dev --proc /proc --ro-bind-try /sys /sys
        --tmpfs /run --tmpfs /home --tmpfs "$HOME")
    for entry in "$root"/*; do
        name=${entry##*/}
        if [ -L "$entry" ]; then
            wine_world+=(--symlink "$(readlink "$entry")" "/$name")
        elif [ -d "$entry" ]; then
            case $name in
                dev | proc | sys | run | tmp | home | root) ;;
                *) wine_world+=(--ro-bind "$entry" "/$name") ;;
            esac
        fi
    done
    wine_world+=(--ro-bind-try /etc/hosts /etc/hosts --ro-bind-try /etc/resolv.conf /etc/resolv.conf
        --ro-bind-try /etc/passwd /etc/passwd --ro-bind-try /etc/group /etc/group
        --bind-try /run/cups /run/cups --ro-bind-try /var/spool/cups-pdf /var/spool/cups-pdf
        --bind-try "$HOME/PDF" "$HOME/PDF" --ro-bind-try "$HOME/.Xauthority" "$HOME/.Xauthority")
    [ -n "${XAUTHORITY:-}" ] && wine_world+=(--ro-bind-try "$XAUTHORITY" "$XAUTHORITY")
    local IFS=:
    # shellcheck disable=SC2086
    for path in /tmp ${TMPDIR:-} "$wine_clone_dir" ${WINEPREFIX:-} ${VORN_WINE_BINDS:-}; do
        [ -n "$path" ] && [ -e "$path" ] || continue
        path=$(realpath "$path")
        skip=""
        for seen in "${bound[@]}"; do
            [[ $path == "$seen" || $path == "$seen"/* ]] && skip=1
        done
        [ -n "$skip" ] && continue
        bound+=("$path")
        wine_world+=(--bind "$path" "$path")
    done
}

# vorn_wine, vorn_wineserver, vorn_wineboot ARGS...: wine, wineserver and wineboot of the chosen
# Wine, with the caller's WINE* variables.
vorn_wine() {
    wine_world_command || return 1
    "${wine_world[@]}" wine "$@"
}
vorn_wineserver() {
    wine_world_command || return 1
    "${wine_world[@]}" wineserver "$@"
}
vorn_wineboot() {
    wine_world_command || return 1
    "${wine_world[@]}" wineboot "$@"
}

# wine_version_line: one line naming the Wine that runs the programs and where it comes from.
wine_version_line() {
    local version where="the host"
    version=$(vorn_wine --version 2>/dev/null | head -n 1)
    [ "$(wine_mode)" = root ] && where="the Debian 13 root $(wine_root_dir)"
    echo "Wine: ${version:-unknown}, from $where"
}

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
# its wineserver and tells Wine to use its X11 driver, which hands no window to a window manager.
make_prefix() {
    local prefix=$1 fonts=/usr/share/wine/fonts
    [ "$(wine_mode)" = root ] && fonts="$(wine_root_dir)$fonts"
    mkdir -p "$prefix"
    if [ ! -f "$prefix/system.reg" ]; then
        echo "creating the Wine prefix $prefix"
        WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" vorn_wineboot -i >/dev/null 2>&1
        WINEPREFIX="$prefix" vorn_wineserver -w
    fi
    mkdir -p "$prefix/drive_c/windows/Fonts"
    cp -n "$fonts"/*.ttf "$prefix/drive_c/windows/Fonts/" 2>/dev/null
    # One wineserver for the whole run, so that each program starts in a fraction of a second.
    # Its helper services start with the first program; start them here, away from CTest's
    # output pipes, which they would otherwise hold open after the test that started them.
    WINEPREFIX="$prefix" vorn_wineserver -p
    WINEPREFIX="$prefix" WINEDEBUG=-all \
        vorn_wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1 </dev/null
    # X11 only: Wine 10 would try a Wayland display first, and say so on every program's start.
    WINEPREFIX="$prefix" WINEDEBUG=-all \
        vorn_wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /t REG_SZ /d x11 /f >/dev/null 2>&1 </dev/null
}
