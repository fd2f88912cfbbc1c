#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then the sanitizer
# stage (scripts/sanitize.sh): the logic and its tests under AddressSanitizer
# and UndefinedBehaviorSanitizer, and every fuzz target for a while.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh" test
bash "$root/scripts/build.sh"
build=${KX7Q_BUILD_DIR:-$root/build}
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --no-tests=error --output-on-failure -j"$(nproc)"
bash "$root/scripts/sanitize.sh"
# The Debian package, installed and purged again: after the other tests, alone.
bash "$root/scripts/test-package.sh"
