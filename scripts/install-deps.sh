#!/usr/bin/env bash
# Installs, from Debian's packages, what one purpose needs and the machine lacks; does nothing
# when everything is already there. Usage: install-deps.sh PURPOSE...
#   run             build and start the program (also `make package`'s build)
#   package         run, plus what CPack needs to make the Debian package
#   package_checks  what the package's tests run (lintian, hardening-check, the validators)
#   test            the tests, the sanitizer build, the format check and the package checks
#   format          the format check (Debian's clang-format)
#   tidy            the static analysis (Debian's clang-tidy) over the tests' build
#   clang           the program and the parse fuzzer built with clang++ (libFuzzer)
#   bench           the benchmarks (their build has the tests too)
#   mutate          the mutation run over the core (its copies build with Ninja)
#   screenshot      the screenshot tool under a virtual X display
#   icons           remaking the PNG icons from the scalable one
set -euo pipefail

# The layout is drawn for Liberation's metrics (Arial and Times New Roman compatible).
# fontconfig's headers: the program asks it whether the system has any font. xcb's headers (which
# qt6-base-dev brings already): the error box sees the X window manager's close requests.
run=(cmake g++ make qt6-base-dev libfontconfig-dev libxcb1-dev fonts-liberation qt6-translations-l10n)
# dpkg-shlibdeps computes the Depends line; CPack finds the binaries with `file`.
package=("${run[@]}" dpkg-dev file)
# libxcb1-dev (also run's): the start-up benchmark watches the X server for its probes' windows.
test_libs=(libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core libxcb1-dev)
display=(xvfb xauth)
# The screen-reader test: orca over AT-SPI on a session bus, keys from xdotool.
screen_reader=(orca xdotool python3-pyatspi at-spi2-core dbus)
# hardening-check comes with devscripts; git dates the package (SOURCE_DATE_EPOCH).
package_checks=(lintian desktop-file-utils appstream devscripts git)
# The window tests' Wayland runs: Qt's Wayland platform under a private weston, which runs on a
# private Xvfb (display); the tests ask weston where it shows their windows through Qt's native
# interface (qt6-base-private-dev) and libwayland-client's headers.
wayland=(qt6-wayland weston qt6-base-private-dev libwayland-dev)
format=(clang-format)
tidy=(clang-tidy)
test=("${package[@]}" "${test_libs[@]}" "${display[@]}" "${screen_reader[@]}" "${package_checks[@]}"
  "${format[@]}" "${wayland[@]}")
# The start-up benchmark runs its probes on a private X server and session bus; its --profile
# records them with perf.
bench=("${run[@]}" "${test_libs[@]}" "${display[@]}" dbus linux-perf)
# libFuzzer and the sanitizers' runtime are in libclang-rt-14-dev.
clang=("${run[@]}" clang libclang-rt-14-dev)
mutate=("${run[@]}" "${test_libs[@]}" ninja-build python3)
screenshot=("${run[@]}" "${test_libs[@]}" "${display[@]}")
icons=(make librsvg2-bin)

usage="run|package|package_checks|test|format|tidy|clang|bench|mutate|screenshot|icons"
[ $# -gt 0 ] || { echo "usage: $0 $usage ..." >&2; exit 2; }
wanted=()
for purpose in "$@"; do
  [[ "|$usage|" == *"|$purpose|"* ]] || { echo "$0: unknown purpose '$purpose'" >&2; exit 2; }
  declare -n list="$purpose"
  wanted+=("${list[@]}")
  unset -n list
done

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    [[ " ${missing[*]} " == *" $p "* ]] || missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing Debian packages: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
