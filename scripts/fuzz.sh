#!/usr/bin/env bash
# Builds the fuzz programs with clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# into build-fuzz/ and runs each for the given time with the given number of workers, starting
# from the committed corpus in fuzz/corpus/<target> and growing build-fuzz/corpus/<target>.
# Inputs that break a target land in build-fuzz/findings/<target>/; add them to fuzz/corpus/.
#
# Usage: scripts/fuzz.sh [seconds per target, default 60] [workers, default half the CPUs] [target...]
# Targets: commands bitmap job settings metafile (all by default).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
workers=${2:-$(( $(nproc) > 1 ? $(nproc) / 2 : 1 ))}
shift $(($# > 2 ? 2 : $#))
targets=("$@")
((${#targets[@]})) || targets=(commands bitmap job settings metafile)
build=$root/build-fuzz

# The project's own packages, then clang with its libFuzzer runtime.
"$root/scripts/setup.sh"
fuzzer_runtime() { [ -f "$(clang++ -print-resource-dir 2>/dev/null)/lib/linux/libclang_rt.fuzzer-x86_64.a" ]; }
if ! command -v clang++ >/dev/null || ! fuzzer_runtime; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  echo "Installing: clang libclang-rt-dev"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq clang libclang-rt-dev
fi

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMORVO_FUZZ=ON -DMORVO_SANITIZE=ON >/dev/null
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp
summary=()
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  findings=$build/findings/$target
  log=$build/logs/$target.log
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  cp -n "$root/fuzz/corpus/$target"/* "$corpus"/ 2>/dev/null || true
  echo "== $target: $seconds s, $workers workers"
  status=0
  (cd "$build" && "$build/fuzz/fuzz_$target" "$corpus" -fork="$workers" -max_total_time="$seconds" \
    -timeout=20 -rss_limit_mb=2560 -artifact_prefix="$findings/" -ignore_crashes=0 -print_final_stats=1) \
    >"$log" 2>&1 || status=$?
  # The last status line of fork mode: "#<executions>: cov: ... exec/s: ...".
  executions=$(grep -o '^#[0-9]*' "$log" | tail -1 | tr -d '#')
  executions=${executions:-0}
  found=$(find "$findings" -type f | wc -l)
  summary+=("$target: $executions executions in $seconds s ($((executions / seconds)) per second, $workers workers), $found findings, exit $status")
  tail -3 "$log"
done
printf '%s\n' "${summary[@]}"
