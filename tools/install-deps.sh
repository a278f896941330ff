#!/usr/bin/env bash
# Installs what building and testing insVELDRIX needs on Debian 12.
#   install-deps.sh run    what building and starting the wizard needs
#   install-deps.sh test   that, and what the tests need
set -euo pipefail

mode=${1:-test}

# fonts-liberation: faces with the metrics of Windows' Times New Roman and
# Arial, which the wizard's layout was made for.
packages=(cmake ninja-build g++ libwxgtk3.2-dev librsvg2-common
          libfontconfig-dev fonts-liberation)
if [ "$mode" = test ]; then
    # googletest: GoogleTest's sources, built for Windows in the cross build.
    packages+=(libgtest-dev googletest libbenchmark-dev xvfb xauth xdotool openbox
               x11-utils liblnk-utils file)
    # Pictures of the pages (ImageMagick). fonts-liberation, above, also
    # gives the Windows program its Times New Roman and Arial under Wine.
    packages+=(imagemagick)
    # An NSIS installer of the same file, built (never run) to compare the
    # exe's size with.
    packages+=(nsis)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" ||
        missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=
[ "$(id -u)" -eq 0 ] || sudo=sudo
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
