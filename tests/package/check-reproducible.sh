#!/usr/bin/env bash
# Builds the Debian package twice from the same tree, copied into two directories of different
# names and lengths, and compares the bytes: the same sources must give the same package
# wherever they are built. The tree is the working tree's tracked files (local changes
# included); both builds are dated by its last commit. Prints the two packages' SHA-256.
# Usage: check-reproducible.sh [WORK] (JOBS=n sets each build's parallel jobs). The builds are made
# in WORK, emptied first and removed after (by default a temporary directory): ctest gives it a
# directory of the build's, so that a build cut short by ctest's time limit, which removes
# nothing, leaves its files there rather than in /tmp.
set -euo pipefail
work=${1:+$(realpath -m "$1")}
cd "$(dirname "$0")/../.."
jobs=${JOBS:-$(nproc)}
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
# Each build is a make of its own, not a part of whichever make started this check.
unset MAKEFLAGS MFLAGS MAKELEVEL

if [ -n "$work" ]; then
  rm -rf "$work"
  mkdir -p "$work"
else
  work=$(mktemp -d)
fi
trap 'rm -rf "$work"' EXIT
packages=()
for place in a/feuille somewhere-else/with-a-longer-name; do
  tree=$work/$place
  mkdir -p "$tree"
  git ls-files -z | tar --null --ignore-failed-read -T - -cf - | tar -xf - -C "$tree"
  echo "-- building the package in $tree"
  if ! make -C "$tree" package JOBS="$jobs" >"$tree.log" 2>&1; then
    cat "$tree.log" >&2
    echo "FAIL: the build in $tree failed" >&2
    exit 1
  fi
  packages+=("$(echo "$tree"/build/program/feuille_*.deb)")
done

sha256sum "${packages[@]}"
if cmp -s "${packages[@]}"; then
  echo "reproducible: both builds gave the same $(stat -c %s "${packages[0]}") bytes"
  exit 0
fi
echo "FAIL: the two packages differ" >&2
# What differs: the members' listings (names, modes, owners, dates), then the files' contents.
for i in 0 1; do
  dpkg-deb -c "${packages[$i]}" >"$work/list$i"
  dpkg-deb -R "${packages[$i]}" "$work/unpacked$i"
done
diff "$work/list0" "$work/list1" >&2 || true
diff -r "$work/unpacked0" "$work/unpacked1" >&2 || true
exit 1
