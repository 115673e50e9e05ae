#!/usr/bin/env bash
# A Wine prefix of the package test's own, as new as a Windows user's machine.
#
#   fresh-prefix.sh make PREFIX ARCHIVE FOLDER
#       makes PREFIX anew and unpacks ARCHIVE into FOLDER, a new empty folder inside it
#   fresh-prefix.sh stop PREFIX
#       stops every program of PREFIX
set -uo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=../../scripts/lib/wine.sh
. "$root/scripts/lib/wine.sh"

command=$1
export WINEPREFIX=$2
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
shift 2

# Ends the prefix's programs, its desktop among them, which would hold the test's output open.
stop_prefix() {
    vorn_wineserver -k 2>/dev/null
    vorn_wineserver -w 2>/dev/null
}

case $command in
make)
    archive=$1 folder=$2
    [ -d "$WINEPREFIX" ] && stop_prefix
    rm -rf "$WINEPREFIX"
    mkdir -p "$(dirname "$WINEPREFIX")"
    # Without a display, so that nothing of the prefix's making shows on the other tests' display;
    # its output elsewhere, so that the server it leaves running holds no pipe of the caller's.
    (unset DISPLAY; make_prefix "$WINEPREFIX") </dev/null >"$WINEPREFIX.log" 2>&1
    stop_prefix
    [ -f "$WINEPREFIX/system.reg" ] || { cat "$WINEPREFIX.log"; echo "fresh-prefix: no prefix made" >&2; exit 1; }
    mkdir "$folder" && cd "$folder" && cmake -E tar xf "$archive" ||
        { echo "fresh-prefix: cannot unpack $archive into $folder" >&2; exit 1; }
    ;;
stop)
    stop_prefix
    ;;
*)
    echo "fresh-prefix: unknown command $command" >&2
    exit 2
    ;;
esac
