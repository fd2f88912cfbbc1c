# Sourced by the link benchmarks after setting here and build: builds the
# virtual radio and the tool, makes a work folder, and stops the radio and
# removes the folder on exit.
KX7Q_BUILD_DIR="$build" bash "$here/scripts/build.sh" kx7q-sim kx7q-cli >/dev/null
sim="$build/bin/kx7q-sim"
cli="$build/bin/kx7q-cli"
work="$(mktemp -d)"
sim_pid=""
cleanup() {
  [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
