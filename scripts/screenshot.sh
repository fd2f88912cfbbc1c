#!/usr/bin/env bash
# Makes the README's pictures from today's program: docs/main-window.png and
# docs/virtual-radio-read.png (or into the folder given as $1). kx7q-shots
# drives the real main window against the virtual radio and paints it, on
# Qt's offscreen platform: no display, no waiting on the clock.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/docs}
bash "$root/scripts/deps.sh"
source "$root/scripts/program-copy.sh"
bash "$root/scripts/build.sh" kx7q-shots | tail -1
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen "$build/bin/kx7q-shots" "$work" "$out"
