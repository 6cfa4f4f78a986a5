#!/bin/sh
# Installs what is missing, builds with warnings as errors and runs every test.
set -u
cd "$(dirname "$0")" || exit 1
. ./tools/setup.sh
BUILD_DIR=build/test
CMAKE_EXTRA="-DPRAVONE_WERROR=ON"
pravone_install
pravone_build
cd "$BUILD_DIR" || exit 1
ctest --output-on-failure -j2 || fail "some tests failed"
