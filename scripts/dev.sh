#!/usr/bin/env bash
# Set up, build and run Zerwinta on Debian 12.
#   scripts/dev.sh run   install what is missing, build, start the program
#   scripts/dev.sh test  install what is missing, build, run all tests, then again
#                        under AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ make qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev libbenchmark-dev fonts-dejavu-core poppler-utils)
# The icon renderer, and the validators and package tools of the install test.
packages+=(qt6-svg-dev desktop-file-utils appstream man-db dpkg-dev file)
# The install test takes the project file's MIME type into a MIME database and asks GIO.
packages+=(shared-mime-info libglib2.0-bin)
# Python's csv module reads the exported CSV table in the tests.
packages+=(python3)
# The real-display test: an X server, a window manager and the tools that drive and photograph it.
packages+=(xvfb openbox xdotool x11-utils imagemagick qt6-qpa-plugins xclip)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if ((${#missing[@]})); then
        local sudo=""
        [ "$(id -u)" -eq 0 ] || sudo="sudo"
        $sudo apt-get update -q
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
    fi
}

build() { # build-dir, extra cmake arguments...
    local dir=$1
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZERWINTA_WERROR=ON "$@" >/dev/null
    cmake --build "$dir" -j"$(nproc)"
}

install_missing
case "${1:-}" in
run)
    build build
    exec build/app/zerwinta
    ;;
test)
    build build
    (cd build && ctest --output-on-failure)
    build build-sanitize -DZERWINTA_SANITIZE=ON
    (cd build-sanitize && ctest --output-on-failure)
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
