#!/usr/bin/env bash
# Installs, with apt-get, whatever is missing of:
#   scripts/deps.sh        what building and running the program need;
#   scripts/deps.sh test   that and the test, fuzz and packaging toolchain.
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-serialport-dev qt6-qpa-plugins libgl-dev
  qt6-translations-l10n fonts-wqy-microhei xvfb xauth
)
if [ "${1:-}" = test ]; then
  packages+=(
    libgtest-dev libgmock-dev
    clang libclang-rt-14-dev
    poppler-utils locales x11-utils x11-apps netpbm
    librsvg2-bin dpkg-dev file desktop-file-utils appstream groff-base lintian
  )
elif [ -n "${1:-}" ]; then
  echo "Usage: scripts/deps.sh [test]" >&2
  exit 2
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
