#!/usr/bin/env bash
# Builds the Debian package: installs what is missing, builds the programs,
# their files, manual pages and icons with the hardening flags Debian packages
# are built with (dpkg-buildflags: PIE, stack protector, _FORTIFY_SOURCE,
# RELRO and immediate binding), in a build folder of their own, and packs what
# `cmake --install` lays out into <build>/package/kx7q_<version>_<arch>.deb.
# Prints the package's path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KX7Q_BUILD_DIR:-$root/build}
hardened=$build/hardened
bash "$root/scripts/deps.sh" >&2
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
cmake -S "$root" -B "$hardened" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$CXXFLAGS $CPPFLAGS -fPIE" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS -pie" >/dev/null
cmake --build "$hardened" -j"$(nproc)" --target kx7q kx7q-cli kx7q-sim kx7q_files kx7q_manpages kx7q_icons >&2
mkdir -p "$build/package"
rm -f "$build"/package/kx7q_*.deb
(cd "$hardened" && cpack -G DEB -B "$build/package" >&2)
ls "$build"/package/kx7q_*.deb
