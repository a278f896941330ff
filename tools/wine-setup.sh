#!/usr/bin/env bash
# Makes this Debian 12 machine able to run 32-bit Windows programs: Debian's
# i386 Wine, with every i386 process run by qemu-user from bookworm-backports
# (these machines execute 64-bit user code only). Idempotent: each step is
# skipped when it is already in place, so a second run takes a second or two.
# Needs root (or sudo).
set -euo pipefail

say() { echo "wine-setup: $*" >&2; }

sudo=
[ "$(id -u)" -eq 0 ] || sudo=sudo

# apt's and dpkg's chatter goes to a log, shown only when a step fails.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
apt_get() {
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 "$@" >>"$log" 2>&1 \
        || { cat "$log" >&2; return 1; }
}

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'ok installed'
}

updated=
apt_update() {
    [ -n "$updated" ] || { apt_get update -qq ; updated=1; }
}

# bookworm-backports, with the URIs, components and key of Debian's own entry.
add_backports() {
    local src=/etc/apt/sources.list.d/debian.sources
    local dst=/etc/apt/sources.list.d/debian-backports.sources
    if grep -qsE 'bookworm-backports' /etc/apt/sources.list /etc/apt/sources.list.d/*; then
        return
    fi
    say "adding $dst"
    awk 'BEGIN { RS = "" }
         /(^|\n)Suites:[^\n]*bookworm([ \n]|$)/ && /(^|\n)Types:[^\n]*deb([ \n]|$)/ {
             n = split($0, lines, "\n")
             for (i = 1; i <= n; i++) {
                 if (lines[i] ~ /^#/) continue
                 if (lines[i] ~ /^Types:/) lines[i] = "Types: deb"
                 if (lines[i] ~ /^Suites:/) lines[i] = "Suites: bookworm-backports"
                 print lines[i]
             }
             exit
         }' "$src" | $sudo tee "$dst" >/dev/null
    updated=
}

add_i386() {
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        say "adding the i386 architecture"
        $sudo dpkg --add-architecture i386
        updated=
    fi
}

qemu_ok() {
    installed qemu-user || return 1
    local v
    v=$(dpkg-query -W -f='${Version}' qemu-user)
    dpkg --compare-versions "$v" ge 1:10
}

install_qemu() {
    if ! qemu_ok; then
        apt_update
        say "installing qemu-user from bookworm-backports"
        apt_get install -y -qq -t bookworm-backports qemu-user
    fi
}

# Every i386 ELF goes to qemu-i386. An existing registration is left alone.
register_i386() {
    local bm=/proc/sys/fs/binfmt_misc
    if [ ! -e $bm/register ]; then
        $sudo mount -t binfmt_misc binfmt_misc $bm
    fi
    if [ -e $bm/qemu-i386 ] || grep -qsl 'interpreter .*qemu-i386' $bm/* 2>/dev/null; then
        return
    fi
    say "registering qemu-i386 for i386 programs"
    printf '%s' ':qemu-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:/usr/bin/qemu-i386:F' \
        | $sudo tee $bm/register >/dev/null
}

install_wine() {
    local missing=() p
    for p in wine wine32:i386 wine64; do
        installed "$p" || missing+=("$p")
    done
    if ((${#missing[@]})); then
        apt_update
        say "installing ${missing[*]}"
        apt_get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

add_backports
add_i386
install_qemu
register_i386
install_wine
