#!/bin/sh
# Installs what is missing, builds in Release, lays out the program folder and starts the window.
set -u
cd "$(dirname "$0")" || exit 1
. ./tools/setup.sh
BUILD_DIR=build/release
CMAKE_EXTRA="-DPRAVONE_TESTS=OFF -DPRAVONE_BENCH=OFF"
pravone_install
pravone_build

folder="$BUILD_DIR/programme"
# Sample jobs are copied only when absent, so a user's edits survive a rebuild.
for sample in samples/*.TRV; do
    [ -e "$folder/$(basename "$sample")" ] || cp "$sample" "$folder/" || fail "cannot copy $sample"
done
for shipped in samples/*.TXT; do
    [ -e "$shipped" ] && { cp "$shipped" "$folder/" || fail "cannot copy $shipped"; }
done

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Built: $folder/pravone"
    echo "The window needs a display, and none is set here (DISPLAY and WAYLAND_DISPLAY are empty)."
    echo "Point it at one, for instance:  DISPLAY=:0 ./run.sh"
    echo "or start it on a virtual one:   xvfb-run ./run.sh"
    echo "or run a job in this terminal:  $folder/pravone-cli DEMO"
    exit 1
fi
exec "$folder/pravone" "$@"
