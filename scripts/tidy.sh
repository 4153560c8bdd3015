#!/usr/bin/env bash
# clang-tidy, with the checks of .clang-tidy, over every C++ source file of the repository, in
# parallel: each file with the compile commands of the build that compiles it (the default build
# for the program, tests, benchmarks and tools; the clang build for the fuzzer), and each file's
# diagnostics printed together. Any diagnostic fails. `make tidy` prepares both builds first.
# Usage: tidy.sh (JOBS=n: files at once, one per core by default)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
export CLANG_TIDY=${CLANG_TIDY:-clang-tidy}
logs=$(mktemp -d)
export logs
trap 'rm -rf "$logs"' EXIT

tidy_one() {
  local build=build/default
  [[ $1 == fuzz/* ]] && build=build/clang
  local log=$logs/${1//\//_}
  "$CLANG_TIDY" --quiet -p "$build" "$1" >"$log.log" 2>&1 || touch "$log.failed"
}
export -f tidy_one

files=$(git ls-files '*.cpp' | wc -l)
git ls-files -z '*.cpp' | xargs -0 -P "$jobs" -n 1 bash -c 'tidy_one "$1"' tidy_one
failed=0
for mark in "$logs"/*.failed; do
  [ -e "$mark" ] || continue
  failed=$((failed + 1))
  # clang-tidy counts the diagnostics it hid (those of Qt's and the system's headers).
  grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' "${mark%.failed}.log" >&2
done
if [ "$failed" -ne 0 ]; then
  echo "clang-tidy: diagnostics in $failed of $files files" >&2
  exit 1
fi
echo "clang-tidy: $files files clean"
