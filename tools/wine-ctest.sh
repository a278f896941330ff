#!/usr/bin/env bash
# Runs the tests of a Windows cross build under Wine, inside a session of
# tools/wine-session.sh (whose prefix is thrown away afterwards):
#
#   wine-session.sh -- wine-ctest.sh build-folder [ctest options...]
#
# Wine makes the user's Desktop a link to the Linux home folder. Windows has
# a folder there, and the tests set it aside and put it back through Wine's
# file calls, which move what a link leads to rather than the link: the
# Desktop becomes a folder of its own first.
set -euo pipefail

build=${1:?usage: wine-ctest.sh build-folder [ctest options...]}
shift
[[ -n ${WINE_SESSION_DIR:-} && -d ${WINEPREFIX:-} ]] ||
    { echo "wine-ctest: run me inside tools/wine-session.sh" >&2; exit 2; }

desktop=$WINEPREFIX/drive_c/users/$(id -un)/Desktop
if [[ -L $desktop ]]; then
    rm "$desktop"
    mkdir "$desktop"
fi

exec ctest --test-dir "$build" --output-on-failure "$@"
