#!/bin/sh
# Builds in Release (build/bench) and prints Pravone's speed and memory figures, each beside its
# peer measured in the same run: the shells' counting loops, pravone-cli beside the window,
# a logged loop beside an unlogged one, start-up, memory. An argument sets the runs per figure.
set -u
cd "$(dirname "$0")" || exit 1
. ./tools/setup.sh
BUILD_DIR=build/bench
CMAKE_EXTRA="-DPRAVONE_TESTS=OFF -DPRAVONE_BENCH=ON"
pravone_install
pravone_build
[ -x "$BUILD_DIR/bench/bench_ratios" ] || fail "bench_ratios was not built (is libbenchmark-dev installed?)"
exec "$BUILD_DIR/bench/bench_ratios" "$@"
