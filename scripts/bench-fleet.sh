#!/usr/bin/env bash
# Times a fleet of five radios (kx7q-cli fleet) against the virtual radio
# paced at the real line rate and prints a radio's turn beside its floor.
#
#   scripts/bench-fleet.sh [BUILD_DIR] [RADIOS]
#
# A radio's turn runs from its first answer (to the "is a radio there?"
# question) to "Take the radio off the cable": the "seconds" column of the
# log. Its floor is the safe write's three sessions (backup, write, verify:
# 2758 bytes on the line plus the protocol's 0.505 s of pauses a session,
# 4.675 s) plus one poll interval (1 s), the most a radio waits to be noticed.
# Beside it: the floor of the three sessions alone, and the whole fleet's time
# per radio (which also holds the take-off and the second of silence the
# virtual radio keeps between two radios).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-/tmp/build-bench-link}"
radios="${2:-5}"
. "$here/scripts/bench-sim.sh"

"$sim" --pace --radios "$radios" >"$work/sim.out" 2>/dev/null &
sim_pid=$!
for _ in $(seq 50); do [ -s "$work/sim.out" ] && break; sleep 0.05; done
port="$(head -1 "$work/sim.out")"

"$cli" new --band "400 - 520MHz" -o "$work/plug.dat" >/dev/null 2>&1
t0=$(date +%s.%N)
"$cli" fleet "$work/plug.dat" --port "$port" --count "$radios" --backup-dir "$work/backups" \
  >"$work/rows.csv" 2>"$work/err" || { echo "the fleet failed:" >&2; tr '\r' '\n' <"$work/err" >&2; exit 1; }
t1=$(date +%s.%N)

awk -F, -v radios="$radios" -v whole="$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')" '
  $5 == "verified" { n++; sum += $6; if (n == 1 || $6 > worst) worst = $6 }
  END {
    sessions = 2758 * 11 / 9600 + 0.505 * 3; floor = sessions + 1.0; mean = sum / n
    printf "fleet of %d radios, %d verified\n", radios, n
    printf "turn of a radio: mean %.2f s (worst %.2f s)\n", mean, worst
    printf "floor: three sessions %.3f s + poll interval 1.000 s = %.3f s; turn %+.1f %% of the floor (%+.1f %% of the three sessions)\n",
      sessions, floor, (mean / floor - 1) * 100, (mean / sessions - 1) * 100
    printf "whole fleet %.1f s, %.2f s a radio\n", whole, whole / radios
  }' "$work/rows.csv"
