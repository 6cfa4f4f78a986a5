#!/bin/sh
# Installs what is missing, builds with warnings as errors and runs every test.
# With --sanitize: the same with clang, AddressSanitizer and UndefinedBehaviorSanitizer, in a
# build folder of its own (build/sanitize).
set -u
cd "$(dirname "$0")" || exit 1
. ./tools/setup.sh
BUILD_DIR=build/test
CMAKE_EXTRA="-DPRAVONE_WERROR=ON"
case "${1:-}" in
    "") ;;
    --sanitize)
        PRAVONE_PACKAGES="$PRAVONE_PACKAGES $PRAVONE_CLANG_PACKAGES"
        BUILD_DIR=build/sanitize
        CMAKE_EXTRA="-DPRAVONE_WERROR=ON -DPRAVONE_SANITIZE=ON -DPRAVONE_BENCH=OFF \
-DCMAKE_CXX_COMPILER=clang++"
        # The binaries the end-to-end tests start inherit these. Leaks are looked for in every
        # test, the window's included: Qt on the offscreen platform leaves nothing that
        # LeakSanitizer reports at exit, so nothing is suppressed.
        ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
        UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
        export ASAN_OPTIONS UBSAN_OPTIONS
        ;;
    *) fail "unknown option: $1 (./test.sh or ./test.sh --sanitize)" ;;
esac
pravone_install
pravone_build
cd "$BUILD_DIR" || exit 1
ctest --output-on-failure -j2 || fail "some tests failed"
