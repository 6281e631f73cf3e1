#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from a build folder, checks its desktop entry and
# AppStream metadata, installs it with apt on this machine and starts both
# programs from /usr/bin: vorlandix-cli on a word and with the installed
# dictionaries of other languages, vorlandix with --version
# and then with its window under Xvfb. A package that was not installed
# before is removed again at the end.
# Usage: scripts/package-test.sh [build-folder]   (as root or through sudo)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

if [ "$(id -u)" -eq 0 ]; then
  as_root() { "$@"; }
else
  as_root() { sudo "$@"; }
fi
fail() {
  echo "package-test: $*" >&2
  exit 1
}

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"
arch=$(dpkg --print-architecture)

echo "== desktop entry and metainfo"
desktop-file-validate data/org.vorlandix.Vorlandix.desktop
appstreamcli validate --no-net "$build/data/org.vorlandix.Vorlandix.metainfo.xml"

echo "== package"
cmake --build "$build" >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb="$out/vorlandix_${version}_${arch}.deb"
[ -f "$deb" ] || fail "no $(basename "$deb") in $(ls "$out")"
dpkg-deb --field "$deb" Package Version Architecture Depends
contents=$(dpkg-deb --contents "$deb" | awk '{ print $6 }')
for path in ./usr/bin/vorlandix ./usr/bin/vorlandix-cli \
  ./usr/share/applications/org.vorlandix.Vorlandix.desktop \
  ./usr/share/metainfo/org.vorlandix.Vorlandix.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/vorlandix.svg \
  ./usr/share/icons/hicolor/48x48/apps/vorlandix.png \
  ./usr/share/man/man1/vorlandix.1 ./usr/share/man/man1/vorlandix-cli.1 \
  ./usr/share/bash-completion/completions/vorlandix-cli \
  ./usr/share/vorlandix/dictionaries/pl.dict ./usr/share/doc/vorlandix/LICENSE ./usr/share/doc/vorlandix/engl2.copyright \
  ./usr/share/vorlandix/dictionaries/languages.tsv ./usr/share/doc/vorlandix/dictionary-pl.copyright \
  ./usr/share/vorlandix/translations/vorlandix_sk.qm ./usr/share/vorlandix/translations/vorlandix_de.qm; do
  grep -qx "$path" <<<"$contents" || fail "the package lacks $path"
done
dpkg-deb --field "$deb" Depends | grep -q libqt6widgets6 || fail "Depends names no Qt library"
dpkg-deb --field "$deb" Depends | grep -q "libphonenumber[0-9]" || fail "Depends names no libphonenumber"
dpkg-deb --field "$deb" Depends | grep -q qt6-translations-l10n || fail "Depends names no Qt translations"

echo "== install with apt"
installed_before=$(dpkg-query -W -f='${Status}' vorlandix 2>/dev/null | grep -c "install ok installed" || true)
cp "$deb" /tmp/"$(basename "$deb")"
deb=/tmp/$(basename "$deb")
trap 'rm -rf "$out" "$deb"' EXIT
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --reinstall -o DPkg::Lock::Timeout=300 "$deb" >/dev/null
if [ "$installed_before" = 0 ]; then
  trap 'as_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y -o DPkg::Lock::Timeout=300 vorlandix >/dev/null; rm -rf "$out" "$deb"' EXIT
fi
dpkg-query -W -f='${Package} ${Version} ${Status}\n' vorlandix

echo "== the programs from /usr/bin"
[ "$(/usr/bin/vorlandix-cli word HELLO)" = 43556 ] || fail "vorlandix-cli word HELLO"
[ "$(/usr/bin/vorlandix-cli dial --format e164 1-800-GOT-JUNK)" = +18004685865 ] || fail "vorlandix-cli dial"
# The dictionaries of the other languages, found where the package put them.
languages=$(env -u VORLANDIX_DICTIONARIES /usr/bin/vorlandix-cli languages)
echo "$languages"
for code in en sk cs pl hu de sl hr; do
  grep -q "^$code	" <<<"$languages" || fail "vorlandix-cli languages lists no $code"
done
grep -q "	/usr/share/vorlandix/dictionaries/pl.dict$" <<<"$languages" || fail "pl not from /usr/share/vorlandix"
env -u VORLANDIX_DICTIONARIES /usr/bin/vorlandix-cli --language sk search 225 2>/dev/null | grep -qx "225 = ČAJ (dictionary)  = ČAJ" ||
  fail "vorlandix-cli --language sk search 225 finds no ČAJ"
env -u VORLANDIX_DICTIONARIES /usr/bin/vorlandix-cli --language pl phrases --limit 5 4672 | grep -q "	GÓRA	" ||
  fail "vorlandix-cli --language pl phrases 4672 spells no GÓRA"
cli_version=$(/usr/bin/vorlandix-cli --version)
echo "vorlandix-cli --version: $cli_version"
[ "$cli_version" = "vorlandix-cli $version" ] || fail "vorlandix-cli --version"
gui_version=$(env -u DISPLAY /usr/bin/vorlandix --version)
echo "vorlandix --version: $gui_version"
[ "$gui_version" = "vorlandix $version" ] || fail "vorlandix --version"
# The window comes up from /usr/bin under Xvfb and is closed again, in
# English under the C locale and in Slovak under a Slovak one.
for title in "C.UTF-8:^Vorlandix ver\\. " "sk_SK.UTF-8:^Vorlandix verzia "; do
env -u LANGUAGE -u LC_MESSAGES LC_ALL="${title%%:*}" TITLE="${title#*:}" \
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  /usr/bin/vorlandix 2>/dev/null &
  pid=$!
  for _ in $(seq 50); do
    if xdotool search --name "$TITLE" >/dev/null 2>&1; then
      echo "vorlandix window: $(xdotool search --name "$TITLE" getwindowname)"
      kill $pid; wait $pid 2>/dev/null
      exit 0
    fi
    kill -0 $pid 2>/dev/null || { echo "vorlandix ended early" >&2; exit 1; }
    sleep 0.2
  done
  kill $pid
  echo "no vorlandix window after 10 s" >&2
  exit 1
' || fail "vorlandix did not open its window ($title)"
done
echo "package-test: ok ($(basename "$deb"))"
