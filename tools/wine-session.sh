#!/usr/bin/env bash
# Runs one command inside a throw-away Wine session: a fresh prefix in a
# temporary folder (32-bit unless --win64), HOME and the XDG folders
# temporary, Wine's menu builder off, a Wine server kept up for the whole
# command, and an X display of its own unless --display-from-env is given.
# Everything it made is stopped and removed when the command ends, however
# it ends. The command's exit code is the script's.
#
#   wine-session.sh [--win64] [--display-from-env] -- command [args...]
#
# The command sees WINEPREFIX, WINEARCH, HOME, DISPLAY and
# WINE_SESSION_DIR (the temporary folder, for scratch files).
set -euo pipefail

arch=win32
own_display=1
while (($#)); do
    case $1 in
        --win64) arch=win64 ;;
        --display-from-env) own_display= ;;
        --) shift; break ;;
        *) echo "wine-session: unknown option $1" >&2; exit 2 ;;
    esac
    shift
done
(($#)) || { echo "usage: wine-session.sh [--win64] [--display-from-env] -- command..." >&2; exit 2; }

say() { echo "wine-session: $*" >&2; }

dir=$(mktemp -d "${TMPDIR:-/tmp}/wine-session.XXXXXX")
xvfb_pid=
cleanup() {
    local rc=$?
    set +e
    if [[ -d $WINEPREFIX ]]; then
        wineserver -k >/dev/null 2>&1
        # wineserver -k returns at once; wait until the server is gone.
        timeout 20 wineserver -w >/dev/null 2>&1
    fi
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$dir"
    exit "$rc"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

export WINE_SESSION_DIR=$dir
export HOME=$dir/home
export XDG_CONFIG_HOME=$dir/xdg/config XDG_DATA_HOME=$dir/xdg/data
export XDG_CACHE_HOME=$dir/xdg/cache XDG_RUNTIME_DIR=$dir/xdg/run
export WINEPREFIX=$dir/prefix WINEARCH=$arch
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

if [[ -n $own_display ]]; then
    # Xvfb picks a free display and writes its number to the pipe.
    exec {fd}<> <(:)
    Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp -noreset \
        >"$dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    read -r -t 30 -u "$fd" num || { say "Xvfb did not start"; cat "$dir/xvfb.log" >&2; exit 1; }
    exec {fd}>&-
    export DISPLAY=:$num
fi
[[ -n ${DISPLAY:-} ]] || { say "no display"; exit 1; }

start=$SECONDS
# The server stays up until cleanup stops it: later Wine processes start
# in a fraction of the time.
mkdir -p "$WINEPREFIX"
wineserver -p
wineboot -i >"$dir/wineboot.log" 2>&1 || { cat "$dir/wineboot.log" >&2; exit 1; }
say "$arch prefix ready in $((SECONDS - start)) s"

set +e
"$@"
rc=$?
set -e
exit $rc
