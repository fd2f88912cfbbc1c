#!/usr/bin/env bash
# The Debian package as a user gets it: builds it, checks it with lintian
# (any error fails; the binaries must carry the hardening), installs it with apt,
# runs the installed programs from /usr/bin as a user with an empty home,
# checks the manual pages, the Tab completion, the menu entry, the icons and
# the AppStream data, then purges the package and checks that it left nothing
# behind but the user's settings and backups. Needs root and apt; skips otherwise.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KX7Q_BUILD_DIR:-$root/build}

skip() { echo "SKIP package test: $*"; exit 0; }
[ "$(id -u)" -eq 0 ] || skip "installing a package needs root (run scripts/test.sh as root)"
command -v dpkg >/dev/null && command -v apt-get >/dev/null || skip "no dpkg/apt-get on this system"

# One package test at a time on this machine.
exec 9>/var/lock/kx7q-package-test.lock
flock 9
if dpkg-query -W -f='${Status}' kx7q 2>/dev/null | grep -q "install ok installed"; then
  skip "kx7q is installed on this machine already; the test would replace and purge it"
fi

started=$SECONDS
work=$(mktemp -d /tmp/kx7q-package-test-XXXXXX)
installed=
fail() {
  echo "FAIL package test: $*" >&2
  exit 1
}
cleanup() {
  if [ -n "$installed" ] && dpkg-query -W kx7q >/dev/null 2>&1; then
    apt-get -o DPkg::Lock::Timeout=300 purge -y -qq kx7q >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Build and install.
deb=$(bash "$root/scripts/package.sh" 2>"$work/package.log" | tail -1) || { cat "$work/package.log" >&2; fail "building the package"; }

# lintian: no error, and the hardening it looks for (PIE, fortify, RELRO,
# immediate binding); warnings that do not apply are overridden in the
# package with their reason.
command -v lintian >/dev/null || fail "lintian is not installed (scripts/deps.sh installs it)"
lintian --fail-on error --display-info "$deb" >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log" >&2; fail "lintian: errors"; }
! grep -E '^[EWI]: kx7q: hardening-' "$work/lintian.log" >&2 || fail "lintian: the binaries lack hardening"
grep -E '^W: ' "$work/lintian.log" >&2 || true
[ "$(dpkg-deb -f "$deb" Recommends)" = bash-completion ] || fail "the package does not recommend bash-completion"

installed=yes
DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y -qq "$deb" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log" >&2; fail "apt-get install $deb"; }
dpkg -L kx7q | while read -r path; do [ -d "$path" ] || echo "$path"; done >"$work/files"

# The installed programs, as a user whose home is empty.
home=$work/home
mkdir -p "$home"
as_user() { (cd "$work" && env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME HOME="$home" QT_QPA_PLATFORM=offscreen "$@"); }
expect() {  # expect TEXT OUTPUT WHAT
  grep -qF -- "$1" <<<"$2" || { printf '%s\n' "$2" >&2; fail "$3: no \"$1\""; }
}
out=$(as_user /usr/bin/kx7q-cli --version) || fail "kx7q-cli --version"
expect "kx7q-cli " "$out" "kx7q-cli --version"
out=$(as_user /usr/bin/kx7q-cli new -o "$work/plug.dat") || fail "kx7q-cli new: $out"
[ "$(stat -c %s "$work/plug.dat")" -eq 464 ] || fail "kx7q-cli new wrote no data file"
out=$(as_user /usr/bin/kx7q-cli write --no-verify --port virtual "$work/plug.dat" 2>&1) || fail "kx7q-cli write to the virtual radio: $out"
backups=$(find "$home/.local/share/kx7q/backups" -name '*.dat' 2>/dev/null | wc -l)
[ "$backups" -eq 1 ] || fail "the write kept $backups backups in $home/.local/share/kx7q/backups"
out=$(as_user /usr/bin/kx7q-sim --help) || fail "kx7q-sim --help"
expect "--image" "$out" "kx7q-sim --help"
settings=$home/.config/kx7q/SysInfo.Ini
[ -f "$settings" ] || fail "no settings in the user's folder ($settings)"
[ ! -e /usr/bin/SysInfo.Ini ] || fail "the installed program wrote /usr/bin/SysInfo.Ini"

# The program finds its language files: English, then Chinese after the
# language is switched in the user's settings.
out=$(as_user /usr/bin/kx7q --check 2>&1) || { printf '%s\n' "$out" >&2; fail "kx7q --check"; }
expect "Language: English (/usr/share/kx7q/English.Ini)" "$out" "kx7q --check"
expect "Menu: File Edit" "$out" "kx7q --check"
sed -i 's/^DefaultLanguage=.*/DefaultLanguage=1/' "$settings"
out=$(as_user /usr/bin/kx7q --check 2>&1) || { printf '%s\n' "$out" >&2; fail "kx7q --check in Chinese"; }
expect "Language: Chinese (/usr/share/kx7q/Chinese.Ini)" "$out" "kx7q --check in Chinese"
expect "Menu: 文件(F) 编辑(E)" "$out" "kx7q --check in Chinese"

# The package's documents: copyright, changelog, and README.Debian on the
# dialout group and the user's files.
for doc in copyright changelog.gz README.Debian; do
  [ -f "/usr/share/doc/kx7q/$doc" ] || [ -n "$(grep -rs '^path-exclude.*/usr/share/doc' /etc/dpkg/dpkg.cfg.d/)" ] ||
    fail "no /usr/share/doc/kx7q/$doc"
done

# Manual pages (unless this system's dpkg leaves manual pages out).
if grep -rqs '^path-exclude.*/usr/share/man' /etc/dpkg/dpkg.cfg.d/; then
  echo "package test: this system does not install manual pages; their check is left out"
else
  for page in kx7q kx7q-cli kx7q-sim; do
    [ -f "/usr/share/man/man1/$page.1.gz" ] || fail "no manual page $page.1"
    warnings=$(zcat "/usr/share/man/man1/$page.1.gz" | groff -man -ww -Tutf8 -z 2>&1) || true
    [ -z "$warnings" ] || fail "manual page $page.1: $warnings"
  done
  out=$(zcat /usr/share/man/man1/kx7q-cli.1.gz)
  expect "\\-\\-port" "$out" "manual page kx7q-cli.1"
fi

# Tab completion, as bash loads it from its completions folder.
completion=/usr/share/bash-completion/completions/kx7q-cli
[ -f "$completion" ] || fail "no completion script $completion"
out=$(as_user bash -c "source $completion; COMP_LINE='kx7q-cli set plug.dat squelch_le'; COMP_POINT=\${#COMP_LINE};
  COMP_WORDS=(kx7q-cli set plug.dat squelch_le); COMP_CWORD=3; _kx7q_cli; echo \"\${COMPREPLY[*]}\"")
expect "squelch_level=" "$out" "completion of set's keys"

# Menu entry, icons, AppStream data.
desktop-file-validate /usr/share/applications/kx7q.desktop >"$work/desktop.log" 2>&1 ||
  { cat "$work/desktop.log" >&2; fail "desktop-file-validate"; }
exec_line=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' /usr/share/applications/kx7q.desktop)
command -v "$exec_line" >/dev/null || fail "the menu entry starts $exec_line, which is not on the PATH"
for size in 16 22 24 32 48 64 128 256; do
  [ -f "/usr/share/icons/hicolor/${size}x$size/apps/kx7q.png" ] || fail "no ${size}x$size icon"
done
[ -f /usr/share/icons/hicolor/scalable/apps/kx7q.svg ] || fail "no scalable icon"
appstreamcli validate --no-net /usr/share/metainfo/*.metainfo.xml >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "appstreamcli validate"; }

# Purge: nothing of the package stays, the user's settings do.
apt-get -o DPkg::Lock::Timeout=300 purge -y -qq kx7q >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "apt-get purge"; }
installed=
while read -r path; do
  [ ! -e "$path" ] || fail "$path is left after purging"
done <"$work/files"
[ ! -e /usr/share/kx7q ] || fail "/usr/share/kx7q is left after purging: $(ls -A /usr/share/kx7q)"
[ -f "$settings" ] || fail "purging removed the user's settings"
[ -n "$(find "$home/.local/share/kx7q/backups" -name '*.dat')" ] || fail "purging removed the user's backups"

echo "package test: passed in $((SECONDS - started)) s ($(basename "$deb"))"
