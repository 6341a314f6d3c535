#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs (through sudo when not root), then
# configures and builds into ./build.
# Usage: scripts/setup.sh [--bench] [--checks] [--package] [--no-build]
#   --bench     also installs the peers and tools of the benchmarks (vips, ImageMagick, GNU time).
#   --checks    also installs what scripts/check.sh needs (clang with its sanitizer and libFuzzer
#               runtimes, the symbolizer, clang-tidy, clang-format, git).
#   --package   also installs what scripts/package.sh and its check need (dpkg-shlibdeps, file,
#               lintian, man-db).
#   --no-build  installs only; configures and builds nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    # the translations: Qt's tools that extract and compile them, and Qt's own for its dialogs
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libjpeg62-turbo-dev libpng-dev libwebp-dev
    # used by the tests to make their own fixtures, run under a resource ceiling, count threads
    libjpeg-turbo-progs imagemagick util-linux strace
    # a FUSE folder without hard links or rename flags, as phones and shares mount them
    python3-fusepy
    # validators of the installed menu entry and metainfo
    desktop-file-utils appstream
    # the accessible names as a screen reader reads them (AT-SPI on a virtual display)
    at-spi2-core dbus python3-pyatspi
    # a display for trying the program by hand on a machine without one
    xvfb xauth
    # the window's pictures (scripts/screenshot.sh): window lookup and a dark desktop's theme
    xdotool qt6ct
)
build=1
for option in "$@"; do
    case "$option" in
        --bench) packages+=(libvips-tools imagemagick time python3 python3-numpy python3-pil) ;;
        --checks) packages+=(clang libclang-rt-14-dev llvm-14 clang-tidy clang-format git) ;;
        --package) packages+=(dpkg-dev file lintian man-db) ;;
        --no-build) build=0 ;;
        *)
            echo "setup.sh: unknown option $option" >&2
            exit 2
            ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
if ((${#missing[@]})); then
    sudo_cmd=()
    [[ "$(id -u)" == 0 ]] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
fi

if ((build)); then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build -j"$(nproc)"
fi
