#!/usr/bin/env bash
# Builds the Debian package of DEALWISE, build/package/dealwise_<version>_<arch>.deb: the two
# programs built for release and installed under /usr, their instruction files, manual pages,
# README and licence, with the dependencies dpkg-shlibdeps reads from the programs.
# Usage: scripts/build_deb.sh   (prints the path of the package last)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/ensure_packages.sh
# dpkg-shlibdeps (dpkg-dev) and file work out the dependencies.
ensure_packages "${build_packages[@]}" dpkg-dev file

build=build/package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DBUILD_TESTING=OFF -DDEALWISE_BENCH=OFF >/dev/null
cmake --build "$build"
rm -f "$build"/dealwise_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$PWD/$build"/dealwise_*.deb
