#!/usr/bin/env bash
# Installs what is missing, builds insVELDRIX and its 32-bit Windows exe,
# and runs every test: once in a plain build, once with AddressSanitizer
# and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash tools/install-deps.sh test

# The 32-bit Windows program, cross built against a static wxMSW (built once
# per machine, then reused). It cannot run here; the plain test run checks
# its kind, imports and resources from this side.
wxmsw=$(bash tools/build-wxmsw.sh | tail -n1)
cmake -S "$root" -B "$root/build/windows" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" -DWXMSW_PREFIX="$wxmsw" \
    -DCMAKE_BUILD_TYPE=Release -DINSVELDRIX_TESTS=OFF -DINSVELDRIX_BENCH=OFF
cmake --build "$root/build/windows" --target insVELDRIX
bash tools/size-report.sh "$root/build/windows"

# Tests never touch the real home: each makes its own Wine-style prefix.
export GSETTINGS_BACKEND=memory
export NO_AT_BRIDGE=1

run_tests() {
    local build=$1; shift
    cmake -S "$root" -B "$build" -G Ninja "$@"
    cmake --build "$build"
    xvfb-run -a -s "-screen 0 1280x1024x24" \
        ctest --test-dir "$build" --output-on-failure --timeout 300
}

# End to end: the plain test run also runs insVELDRIX.exe itself under Wine
# (tests/e2e: both roads driven through its window, each case in a Wine
# session of its own), and saves a picture of every page of the exe and of
# the Linux wizard into build/pictures (page-04-windows.png beside
# page-04-linux.png). Wine needs the machine set up once.
bash tools/wine-setup.sh
rm -rf "$root/build/pictures"
end_to_end=(-DINSVELDRIX_WINDOWS_PAYLOAD="$root/build/windows/assets/VELDRIX-103.exe"
            -DINSVELDRIX_PICTURES_DIR="$root/build/pictures")

run_tests "$root/build/check" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DINSVELDRIX_WINDOWS_EXE="$root/build/windows/app/insVELDRIX.exe" \
    "${end_to_end[@]}"

# The toolkit's own allocations at exit are not ours to fix.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_tests "$root/build/sanitize" -DCMAKE_BUILD_TYPE=Debug \
    -DINSVELDRIX_SANITIZE=ON -DINSVELDRIX_BENCH=OFF
