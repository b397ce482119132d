#!/usr/bin/env bash
# Builds the Debian package of DEALWISE, build/package/dealwise_<version>_<arch>.deb: the game
# in /usr/games with its instruction files in /usr/share/games/dealwise, dealwise-analyze in
# /usr/bin, their manual pages, the documentation (README, copyright, changelog, the JSON
# Schemas), the menu entry, the AppStream metadata and the bash completion, with the
# dependencies dpkg-shlibdeps reads from the programs.
#
# Built with the distribution's hardening flags (dpkg-buildflags) and reproducibly: every
# time stamp is the last commit's (SOURCE_DATE_EPOCH), so the same tree gives the same bytes.
# Where lintian is installed, the package is checked with lintian --pedantic, and any error
# or warning fails the build.
# Usage: scripts/build_deb.sh   (the build's progress on standard error; the path of the
# package, alone, on standard output)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/ensure_packages.sh
# dpkg-buildflags and dpkg-shlibdeps (dpkg-dev) and file work out the flags and dependencies.
ensure_packages "${build_packages[@]}" dpkg-dev file

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || stat -c %Y CMakeLists.txt)
fi
export SOURCE_DATE_EPOCH

# CMake takes no CPPFLAGS, so the preprocessor's (_FORTIFY_SOURCE) go with the compiler's.
export DEB_BUILD_MAINT_OPTIONS=${DEB_BUILD_MAINT_OPTIONS:-hardening=+all}
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

build=build/package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DDEALWISE_INSTALL_GAMESDIR=games -DCMAKE_INSTALL_DATADIR=share/games -DDEALWISE_DEBIAN=ON \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
    -DBUILD_TESTING=OFF -DDEALWISE_BENCH=OFF >/dev/null
cmake --build "$build" >&2
rm -f "$build"/dealwise_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$PWD/$build"/dealwise_*.deb)

if command -v lintian >/dev/null 2>&1; then
    echo "lintian --pedantic $(basename "$deb") ..." >&2
    report=$(lintian --pedantic --display-info "$deb" 2>&1) || true
    [ -z "$report" ] || printf '%s\n' "$report" >&2
    if printf '%s\n' "$report" | grep -qE '^[EW]: '; then
        echo "build_deb.sh: lintian found errors or warnings in the package" >&2
        exit 1
    fi
fi
echo "$deb"
