#!/usr/bin/env bash
# Checks the Debian package that `make package` built, as a user and a distribution would meet
# it: its control fields and file list, the program it holds (hardened, stripped, free of this
# tree's paths) started from an extracted copy, the changelog made from NEWS, and the desktop
# entry, metainfo, manual pages and package passed through their checkers.
# Usage: check-package.sh build/program/feuille_<version>_<arch>.deb
set -euo pipefail

[ $# -eq 1 ] && [ -f "$1" ] || { echo "usage: $0 PACKAGE.deb (exactly one)" >&2; exit 2; }
deb=$(realpath "$1")
cd "$(dirname "$0")/../.."
version=$(sed -n 's/^project(Feuille VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
arch=$(dpkg --print-architecture)
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
step() { echo "-- $*"; }

step "name and control fields"
[ "$(basename "$deb")" = "feuille_${version}_${arch}.deb" ] || fail "file name $(basename "$deb")"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = feuille ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), not $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ "$(field Priority)" = optional ] || fail "Priority: $(field Priority)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Homepage)" ] || fail "no Homepage"
depends=$(field Depends)
echo "Depends: $depends"
for dep in fonts-liberation qt6-translations-l10n libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6; do
  [[ ", $depends," == *", $dep"[\ ,]* ]] || fail "Depends lacks $dep"
done
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends: $(field Recommends)"
description=$(field Description)
[ "$(head -n1 <<<"$description" | wc -w)" -ge 3 ] || fail "no short description"
[ "$(wc -l <<<"$description")" -ge 3 ] || fail "no long description"

step "file list"
expected=$(cat <<LIST
./usr/games/feuille
./usr/share/applications/feuille.desktop
./usr/share/doc/feuille/changelog.gz
./usr/share/doc/feuille/copyright
$(for s in 16 22 24 32 48 64 128 256; do echo "./usr/share/icons/hicolor/${s}x${s}/apps/feuille.png"; done)
./usr/share/icons/hicolor/scalable/apps/feuille.svg
./usr/share/lintian/overrides/feuille
./usr/share/man/fr/man6/feuille.6.gz
./usr/share/man/man6/feuille.6.gz
./usr/share/metainfo/org.example.feuille.metainfo.xml
LIST
)
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
if [ "$files" != "$(sort <<<"$expected")" ]; then
  fail "file list"
  diff <(sort <<<"$expected") <(echo "$files") >&2 || true
fi
dpkg-deb -c "$deb" | awk '$2 != "root/root" { bad = 1 } END { exit bad }' || fail "files not owned by root"

work=$(mktemp -d)
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
dpkg-deb -x "$deb" "$work"

step "the extracted program starts"
program=$work/usr/games/feuille
if ldd "$program" | grep -q 'not found'; then
  fail "libraries not found:"; ldd "$program" | grep 'not found' >&2
fi
QT_QPA_PLATFORM=offscreen "$program" >"$work/feuille.log" 2>&1 &
app=$!
sleep 3
if kill -0 "$app" 2>/dev/null; then
  kill "$app"
  wait "$app" 2>/dev/null || true
else
  wait "$app" && status=0 || status=$?
  fail "the program ended by itself (status $status):"
  cat "$work/feuille.log" >&2
fi
app=""

step "hardening-check"
# The linker marks a program as built for control-flow protection only when every object in it
# carries the mark, the C library's start files included; Debian 12's do not (its own /usr/bin/ls
# fails the same way), so that protection is asked for only where they do.
hardening_options=()
start_file=$(g++ -print-file-name=Scrt1.o)
if [ "$arch" != amd64 ] || ! readelf -n "$start_file" | grep -q 'x86 feature: IBT, SHSTK'; then
  hardening_options+=(--nocfprotection)
fi
hardening-check "${hardening_options[@]}" "$program" || fail "hardening-check: a protection is missing"
readelf -SW "$program" | grep -q ' \.comment ' && fail "the program keeps its .comment section"
# The build maps the source tree's path away (-ffile-prefix-map); this package comes from this
# tree, whose path must not be in it.
if grep -qF "$PWD/" "$program"; then
  fail "the program holds paths of the source tree:"
  strings "$program" | grep -F "$PWD/" | head -n 5 >&2
fi

step "changelog"
# One entry per release of NEWS, the newest this version, dated by its NEWS heading.
news_date=$(sed -n "s/^Feuille $version (\([0-9-]*\))$/\1/p" NEWS | head -n1)
[ -n "$news_date" ] || fail "NEWS has no heading for version $version"
changelog=$work/changelog
gzip -dc "$work/usr/share/doc/feuille/changelog.gz" >"$changelog"
[ "$(dpkg-parsechangelog -l "$changelog" -S Version)" = "$version" ] || fail "changelog version"
[ "$(dpkg-parsechangelog -l "$changelog" -S Date)" = "$(date -R -u -d "$news_date")" ] \
  || fail "changelog date $(dpkg-parsechangelog -l "$changelog" -S Date), not NEWS's $news_date"
[ "$(dpkg-parsechangelog -l "$changelog" --all -S Version | wc -l)" = "$(grep -c '^Feuille ' NEWS)" ] \
  || fail "the changelog does not have one entry per release of NEWS"

step "desktop-file-validate"
desktop=$work/usr/share/applications/feuille.desktop
desktop-file-validate "$desktop" || fail "desktop entry"
# English by default, and each text a user reads in French as well.
for key in GenericName Comment Keywords; do
  grep -q "^$key=" "$desktop" || fail "the desktop entry has no $key"
  grep -q "^$key\[fr\]=" "$desktop" || fail "the desktop entry has no $key[fr]"
done

step "appstreamcli validate --no-net"
appstreamcli validate --no-net --explain "$work/usr/share/metainfo/org.example.feuille.metainfo.xml" || fail "metainfo"

step "manual pages"
# The English page and the French one, each naming the copy key as its keyboards label it.
for page_key in "man/man6/feuille.6.gz Ctrl+Shift+C" "man/fr/man6/feuille.6.gz Ctrl+Maj+C"; do
  read -r page key <<<"$page_key"
  page=$work/usr/share/$page
  man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null) || fail "man cannot show $page"
  [ -z "$man_warnings" ] || fail "man $page: $man_warnings"
  LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null | grep -qF "$key" || fail "$page does not mention $key"
done

step "lintian"
lintian --display-info --pedantic --fail-on error "$deb" || fail "lintian reports errors"

if [ $failures -ne 0 ]; then
  echo "package checks: $failures failed" >&2
  exit 1
fi
echo "package checks: all passed ($deb)"
