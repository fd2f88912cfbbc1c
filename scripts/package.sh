#!/usr/bin/env bash
# Builds the Debian package: installs what is missing, builds the programs,
# their files, manual pages and icons, and packs what `cmake --install` lays
# out into <build>/package/kx7q_<version>_<arch>.deb. Prints the package's path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KX7Q_BUILD_DIR:-$root/build}
bash "$root/scripts/deps.sh" test >&2
bash "$root/scripts/build.sh" kx7q kx7q-cli kx7q-sim kx7q_files kx7q_manpages kx7q_icons >&2
rm -f "$build"/package/kx7q_*.deb
(cd "$build" && cpack -G DEB -B "$build/package" >&2)
ls "$build"/package/kx7q_*.deb
