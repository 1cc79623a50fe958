#!/usr/bin/env bash
# Sets up and builds, then runs every test without a display (run_tests.sh). With --sanitize the
# project is built into build-sanitize with AddressSanitizer and UndefinedBehaviorSanitizer, which
# stop a test at the first fault they find.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build
if [ "${1:-}" = --sanitize ]; then
  build=$root/build-sanitize
  "$root/scripts/setup.sh" "$build" -DMORVO_SANITIZE=ON
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp
else
  "$root/scripts/setup.sh"
fi
exec "$root/scripts/run_tests.sh" "$build"
