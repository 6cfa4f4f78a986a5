# Shared by run.sh and test.sh: install what is missing, then configure and build.
# Sourced, not run: the caller sets BUILD_DIR and CMAKE_EXTRA before calling pravone_build.

PRAVONE_PACKAGES="g++ cmake ninja-build pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev \
libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation xdg-utils"
# Qt's own French texts: "Annuler", "Oui" on the standard buttons of the window's boxes.
PRAVONE_PACKAGES="$PRAVONE_PACKAGES qt6-translations-l10n"
# Only for ./test.sh --sanitize and ./fuzz.sh: clang with its sanitizer and libFuzzer runtimes.
PRAVONE_CLANG_PACKAGES="clang libclang-rt-14-dev"

fail() {
    echo "$0: $*" >&2
    exit 1
}

pravone_missing_packages() {
    missing=""
    for pkg in $PRAVONE_PACKAGES; do
        status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null)
        case "$status" in
            *"install ok installed"*) ;;
            *) missing="$missing $pkg" ;;
        esac
    done
    echo "$missing"
}

pravone_install() {
    command -v dpkg-query >/dev/null 2>&1 || fail "this script needs a Debian system (dpkg-query not found)"
    missing=$(pravone_missing_packages)
    [ -z "$missing" ] && return 0
    echo "Installing:$missing"
    if [ "$(id -u)" -eq 0 ]; then
        sudo=""
    elif command -v sudo >/dev/null 2>&1; then
        sudo="sudo"
    else
        fail "packages missing ($missing) and sudo is not available; run as root"
    fi
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q ||
        fail "apt-get update failed"
    # shellcheck disable=SC2086
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing ||
        fail "apt-get install failed for:$missing"
}

pravone_build() {
    root=$(cd "$(dirname "$0")" && pwd)
    cmake -S "$root" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release $CMAKE_EXTRA >/dev/null ||
        fail "cmake configuration failed (see the messages above)"
    cmake --build "$BUILD_DIR" || fail "build failed (see the compiler messages above)"
}
