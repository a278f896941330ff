#!/usr/bin/env bash
# Prints the size of the Windows exe of a cross build and what it is made
# of: the payload (the product's program file it carries), the toolkit and
# the runtimes (the size of a one-button wx program built the same way,
# tools/size_yardstick.cpp), and our own code, texts, pictures and
# resources (the rest). Where makensis is installed it also builds, but never
# runs, an NSIS installer of the same program file and two shortcuts
# (tools/size_yardstick.nsi) to compare with.
#
#   size-report.sh BUILD_DIR    a Release cross build, as tools/check.sh makes
set -euo pipefail

readonly GOAL=2000000   # bytes at most in the exe besides the payload

build=${1:?usage: size-report.sh BUILD_DIR}
tools=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

cmake --build "$build" --target insVELDRIX insveldrix_size_yardstick >/dev/null

exe=$build/app/insVELDRIX.exe
yardstick=$build/tools/insveldrix_size_yardstick.exe
payload=$(sed -n 's/^PAYLOAD_FILE:[A-Z]*=//p' "$build/CMakeCache.txt")
[[ -n $payload ]] || payload=$build/assets/VELDRIX-103.exe

size() { stat -c %s "$1"; }
# 1234567 -> 1,234,567
grouped() { sed ':a; s/\B[0-9]\{3\}\>/,&/; ta' <<<"$1"; }
line() { printf '  %-58s %11s\n' "$1" "$(grouped "$2")"; }

stripped=$(mktemp)
trap 'rm -f "$stripped"' EXIT
i686-w64-mingw32-strip -o "$stripped" "$exe"
state=stripped
(($(size "$stripped") == $(size "$exe"))) || state="NOT stripped: $(grouped "$(size "$stripped")") stripped"

total=$(size "$exe")
fixed=$((total - $(size "$payload")))
toolkit=$(size "$yardstick")

echo "Size of insVELDRIX.exe ($state)"
line "the whole exe" "$total"
line "the payload (the program file it installs)" "$(size "$payload")"
line "the rest, the exe's fixed part" "$fixed"
line "  the toolkit and the runtimes (a one-button wx program)" "$toolkit"
line "  our own code, texts, pictures and resources" "$((fixed - toolkit))"
if ((fixed <= GOAL)); then
    echo "  The fixed part is within the goal of $(grouped $GOAL) bytes."
else
    echo "  The fixed part is OVER the goal of $(grouped $GOAL) bytes."
fi

if command -v makensis >/dev/null; then
    nsis=$build/size/nsis-yardstick.exe
    mkdir -p "$(dirname "$nsis")"
    makensis -V1 -DPAYLOAD="$(realpath "$payload")" -DOUTFILE="$(realpath -m "$nsis")" \
        "$tools/size_yardstick.nsi"
    echo "An NSIS installer of the same file and two shortcuts, uncompressed"
    line "the whole installer" "$(size "$nsis")"
    line "its fixed part" "$(($(size "$nsis") - $(size "$payload")))"
else
    echo "(makensis is not installed: no NSIS installer to compare with)"
fi
