#!/usr/bin/env bash
# Installs what is missing, builds insVELDRIX and its 32-bit Windows exe,
# and runs every test: on Linux once in a plain build, once with
# AddressSanitizer and UndefinedBehaviorSanitizer; the Windows build's
# tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash tools/install-deps.sh test

# --- Wine: this machine runs 32-bit Windows programs (i386 Wine through
# qemu-user); quick when everything is in place.
bash tools/wine-setup.sh

# --- The 32-bit Windows program and its tests, cross built against a
# static wxMSW (built once per machine, then reused). The plain Linux run
# checks the exe's kind, imports and resources from this side, and compares
# our link writer with Wine's through the link tool.
wxmsw=$(bash tools/build-wxmsw.sh | tail -n1)
# A build folder made against another wxMSW build keeps that one's paths in
# its cache: start it afresh.
if ! grep -qsx "wxWidgets_CONFIG_EXECUTABLE:FILEPATH=$wxmsw/bin/wx-config" \
        "$root/build/windows/CMakeCache.txt"; then
    rm -f "$root/build/windows/CMakeCache.txt"
fi
cmake -S "$root" -B "$root/build/windows" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" -DWXMSW_PREFIX="$wxmsw" \
    -DCMAKE_BUILD_TYPE=Release -DINSVELDRIX_TESTS=ON -DINSVELDRIX_BENCH=OFF
cmake --build "$root/build/windows"
bash tools/size-report.sh "$root/build/windows"

# Tests never touch the real home: each makes its own Wine-style prefix.
export GSETTINGS_BACKEND=memory
export NO_AT_BRIDGE=1

build_tests() {
    local build=$1; shift
    cmake -S "$root" -B "$build" -G Ninja "$@"
    cmake --build "$build"
}

# Each ctest run on an X display of its own.
ctest_on_display() {
    local build=$1; shift
    xvfb-run -a -s "-screen 0 1280x1024x24" \
        ctest --test-dir "$build" --output-on-failure --timeout 300 "$@"
}

# --- The Linux builds: the plain one, and one with AddressSanitizer and
# UndefinedBehaviorSanitizer.
#
# End to end: the plain test run also runs insVELDRIX.exe itself under Wine
# (tests/e2e: both roads driven through its window, each case in a Wine
# session of its own), and saves a picture of every page of the exe and of
# the Linux wizard into build/pictures (page-04-windows.png beside
# page-04-linux.png).
rm -rf "$root/build/pictures"
build_tests "$root/build/check" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DINSVELDRIX_WINDOWS_EXE="$root/build/windows/app/insVELDRIX.exe" \
    -DINSVELDRIX_WINDOWS_LINKTOOL="$root/build/windows/tests/windows/insveldrix_linktool.exe" \
    -DINSVELDRIX_WINDOWS_PAYLOAD="$root/build/windows/assets/VELDRIX-103.exe" \
    -DINSVELDRIX_PICTURES_DIR="$root/build/pictures"
sanitize=$root/build/sanitize
build_tests "$sanitize" -DCMAKE_BUILD_TYPE=Debug \
    -DINSVELDRIX_SANITIZE=ON -DINSVELDRIX_BENCH=OFF

# A phase that fails lets the others run, and the command fails at the end.
failed=0
logs=$(mktemp -d)
windows_pid=
trap '[[ -z $windows_pid ]] || kill "$windows_pid" 2>/dev/null; rm -rf "$logs"' EXIT

# --- The Windows build's tests under Wine, one after the other in one
# throw-away session (fresh prefix, own display, all removed afterwards);
# each test program under the build's time limit. They share nothing with
# the Linux tests, so where the machine has cores to spare they run beside
# them; on a small one, first.
windows_tests=(bash tools/wine-session.sh -- bash tools/wine-ctest.sh "$root/build/windows")
if (( $(nproc) >= 4 )); then
    "${windows_tests[@]}" >"$logs/windows" 2>&1 &
    windows_pid=$!
else
    "${windows_tests[@]}" || failed=1
fi

# --- The plain build's tests.
ctest_on_display "$root/build/check" || failed=1

# --- The sanitizer build's tests. tests/lsan.supp names the memory that
# fontconfig keeps where LeakSanitizer cannot see it, by functions that
# only full stacks reach: the system's libraries keep no frame pointers,
# so the fast unwinder stops at the first of them. 24 frames reach the
# deepest (the 15th) with room to spare. tests/leakcheck checks that the
# rules still report a leak made in a click handler.
#
# Full stacks make every allocation dearer, the flow tests 2.5 times
# slower: their two halves (GoogleTest's shards) and the other tests run
# side by side, each on a display of its own.
(
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0:malloc_context_size=24
    export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    flow='^insveldrix_flow_test$'
    for shard in 0 1; do
        GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=$shard \
            ctest_on_display "$sanitize" -R "$flow" >"$logs/flow-$shard" 2>&1 &
    done
    ctest_on_display "$sanitize" -E "$flow" >"$logs/others" 2>&1 &
    status=0
    for job in $(jobs -p); do
        wait "$job" || status=1
    done
    cat "$logs/flow-0" "$logs/flow-1" "$logs/others"
    exit "$status"
) || failed=1

if [[ -n $windows_pid ]]; then
    wait "$windows_pid" || failed=1
    windows_pid=
    cat "$logs/windows"
fi
exit "$failed"
