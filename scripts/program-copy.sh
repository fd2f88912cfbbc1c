# Sourced by the scripts that run the program on a virtual X server, after
# they set $root: builds kx7q and copies it, with the files it reads beside
# itself, into a fresh folder $work (removed on exit), so that a run sees the
# shipped defaults and no settings of an earlier one.
build=${KX7Q_BUILD_DIR:-$root/build}
bash "$root/scripts/build.sh" kx7q | tail -1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build"/bin/kx7q "$build"/bin/*.Ini "$build"/bin/*.html "$work"/
