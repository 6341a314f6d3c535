#!/usr/bin/env bash
# Builds the Debian package of the current tree: build-deb/marrowlake_VERSION_ARCH.deb. It installs
# what it needs (scripts/setup.sh --package), builds with Debian's flags and the system's shared
# libraries, and packs with CPack (packaging/CMakeLists.txt). Usage: scripts/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
tree=build-deb

scripts/setup.sh --package --no-build >/dev/null
# Files and folders readable by all whatever the caller's umask (lintian:
# control-file-has-bad-permissions, non-standard-dir-perm, non-standard-file-perm).
umask 022

# Debian's compiler and linker flags, all hardening on (lintian: hardening-no-relro,
# hardening-no-fortify-functions, hardening-no-bindnow). CMake reads no CPPFLAGS, so they are
# passed with the compiler flags.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cflags=$(dpkg-buildflags --get CFLAGS)
cxxflags=$(dpkg-buildflags --get CXXFLAGS)
ldflags=$(dpkg-buildflags --get LDFLAGS)

# Build type None: the flags above are the whole of the optimisation and debug settings, as in
# Debian's own CMake builds. The converter links Debian's shared libjpeg-turbo, libpng, libwebp
# and zlib (lintian: embedded-library), so their security updates reach it.
cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
    "-DCMAKE_C_FLAGS=$cppflags $cflags" "-DCMAKE_CXX_FLAGS=$cppflags $cxxflags" \
    "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" -DMARROWLAKE_SHARED_LIBRARIES=ON \
    -DMARROWLAKE_BUILD_TESTS=OFF >/dev/null
cmake --build "$tree" -j"$(nproc)"
rm -f "$tree"/marrowlake_*.deb
(cd "$tree" && cpack -G DEB)
ls "$tree"/marrowlake_*.deb
