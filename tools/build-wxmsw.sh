#!/bin/bash
# Builds wxMSW 3.2.2 as static libraries for 32-bit Windows (i686-w64-mingw32,
# posix thread model) from Debian's wxwidgets3.2 source package, and installs
# it into a cache folder keyed by the version and the build flags, so that
# every later run on the same machine reuses it.
#
# The last line on stdout is the install prefix (the folder whose bin/ holds
# wx-config). Everything else goes to stderr, and the output of configure and
# make goes to a log file next to the prefix.
#
# Environment:
#   WXMSW_CACHE  folder that holds the keyed builds (default /var/cache/insveldrix)
set -euo pipefail

readonly WX_VERSION=3.2.2
readonly HOST=i686-w64-mingw32
readonly CC_CROSS=$HOST-gcc-posix
readonly CXX_CROSS=$HOST-g++-posix
readonly PACKAGES=(g++-mingw-w64-i686-posix make dpkg-dev patch)
# Fixes of our own to the toolkit's source, applied in name order.
readonly PATCHES=("$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"/wxmsw-patches/*.patch)
# Built for size: the toolkit is linked statically into an exe that is
# downloaded, and the linker's --gc-sections can drop every function and
# datum nothing calls only when each stands in a section of its own.
readonly COMPILE_FLAGS="-Os -ffunction-sections -fdata-sections"
readonly CONFIGURE_FLAGS=(
    "--host=$HOST" --build=x86_64-linux-gnu
    --disable-shared --without-subdirs --disable-debug --enable-unicode
    --without-libpng --without-libjpeg --without-libtiff --without-zlib
    --without-expat --without-liblzma --without-libcurl --without-opengl
    --without-libmspack --without-nanosvg --without-regex
    # Every optional feature off, then on again only what the wizard and its
    # tests use.
    --disable-all-features --disable-accessibility --disable-std_iostreams
    # The wizard: its window, controls, fonts, pictures from XPM data, the
    # folder dialog, its file, the log that reports file errors in a
    # message box, and OLE, which the toolkit starts for the shell links.
    --enable-controls --enable-button --enable-checkbox --enable-radiobtn
    --enable-stattext --enable-statbmp --enable-statbox --enable-textctrl
    --enable-gauge --enable-dirdlg --enable-msgdlg
    # configure builds the folder dialog only with the tree control, and the
    # generic folder control built with it needs the choice control; the
    # dialog the wizard shows, Windows' own, uses neither.
    --enable-treectrl --enable-imaglist --enable-choice
    --enable-image --enable-xpm --enable-wxdib --enable-uxtheme
    --enable-display --enable-file --enable-ffile --enable-log --enable-loggui
    --enable-ole --enable-dataobj --enable-variant --enable-streams
    --enable-dynlib --enable-dynamicloader --enable-autoidman
    # What the Windows port itself needs: the registry (for the colour
    # scheme) and menus (the window's system menu, which it keeps with
    # the menu bar).
    --enable-regkey --enable-menus --enable-menubar
    --enable-exceptions --enable-printfposparam --enable-longlong
    # The tests: simulated input, timing, threads and timers.
    --enable-uiactionsim --enable-stopwatch --enable-threads --enable-timer
)

# The key changes whenever anything that shapes the libraries changes.
KEY=$( { printf '%s\n' "$WX_VERSION" "$CC_CROSS" "$CXX_CROSS" "$COMPILE_FLAGS" \
                          "${CONFIGURE_FLAGS[@]}"; cat "${PATCHES[@]}"; } \
      | sha256sum | cut -c1-12)
readonly CACHE=${WXMSW_CACHE:-/var/cache/insveldrix}
readonly PREFIX=$CACHE/wxmsw-$WX_VERSION-$KEY
readonly WORK=$PREFIX.work
readonly LOG=$PREFIX.log
# Written last: its presence means the install is complete.
readonly STAMP=$PREFIX/.complete

say() { echo "build-wxmsw: $*" >&2; }

apt_get() {
    # Waits for another apt/dpkg run to release its lock instead of failing.
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 "$@"
}

install_packages() {
    local missing=() pkg
    for pkg in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'ok installed' \
            || missing+=("$pkg")
    done
    if ((${#missing[@]})); then
        say "installing ${missing[*]}"
        apt_get install -y "${missing[@]}" >&2
    fi
}

have_deb_src() {
    grep -qsE '^[[:space:]]*Types:.*deb-src' /etc/apt/sources.list.d/*.sources \
        || grep -qsE '^[[:space:]]*deb-src[[:space:]]' /etc/apt/sources.list \
            /etc/apt/sources.list.d/*.list
}

# Adds deb-src stanzas that mirror the deb stanzas of Debian's own sources
# file (same URIs, suites, components and key), so apt-get source works.
add_deb_src() {
    local src=/etc/apt/sources.list.d/debian.sources
    local dst=/etc/apt/sources.list.d/debian-src.sources
    say "adding $dst"
    awk 'BEGIN { RS = "" }
         /(^|\n)Types:[^\n]*deb([ \n]|$)/ {
             n = split($0, lines, "\n"); out = ""
             for (i = 1; i <= n; i++) {
                 if (lines[i] ~ /^#/) continue
                 if (lines[i] ~ /^Types:/) lines[i] = "Types: deb-src"
                 out = out lines[i] "\n"
             }
             printf "%s", out; printf "\n"
         }' "$src" >"$dst"
    apt_get update >&2
}

fetch_source() {
    have_deb_src || add_deb_src
    say "fetching the wxwidgets3.2 source package"
    mkdir -p "$WORK"
    (cd "$WORK" && apt_get source wxwidgets3.2) >>"$LOG" 2>&1
    local dirs=("$WORK"/wxwidgets3.2-"$WX_VERSION"*/)
    if [[ ! -f ${dirs[0]}configure ]]; then
        say "no wxwidgets3.2 $WX_VERSION source found in $WORK (see $LOG)"
        exit 1
    fi
    SRC=${dirs[0]%/}
}

apply_patches() {
    local patch
    for patch in "${PATCHES[@]}"; do
        say "applying $(basename "$patch")"
        patch -d "$SRC" -p1 --forward <"$patch" >>"$LOG" 2>&1
    done
}

build() {
    local build=$WORK/build
    mkdir -p "$build"
    say "configuring (log: $LOG)"
    (cd "$build" && "$SRC/configure" --prefix="$PREFIX" \
        CC="$CC_CROSS" CXX="$CXX_CROSS" CFLAGS="$COMPILE_FLAGS" \
        CXXFLAGS="$COMPILE_FLAGS" "${CONFIGURE_FLAGS[@]}") >>"$LOG" 2>&1
    say "building with $(nproc) jobs"
    make -C "$build" -j"$(nproc)" >>"$LOG" 2>&1
    make -C "$build" install >>"$LOG" 2>&1
    [[ -x $PREFIX/bin/wx-config ]] || { say "no wx-config after install (see $LOG)"; exit 1; }
}

main() {
    mkdir -p "$CACHE"
    # One build per key at a time; a second run waits and then finds the stamp.
    exec 9>"$PREFIX.lock"
    flock 9
    if [[ -f $STAMP ]]; then
        echo "$PREFIX"
        return
    fi
    # Anything left by an interrupted run is incomplete: start afresh.
    rm -rf "$PREFIX" "$WORK"
    : >"$LOG"
    local start=$SECONDS
    install_packages
    fetch_source
    apply_patches
    build
    rm -rf "$WORK"
    date -u +%FT%TZ >"$STAMP"
    say "done in $((SECONDS - start)) s"
    echo "$PREFIX"
}

main "$@"
