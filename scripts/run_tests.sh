#!/usr/bin/env bash
# Runs every test of a built tree without a display: run_tests.sh <build directory> [ctest
# options]. A test that did not run (it skipped itself, say for a tool this machine lacks) is
# listed at the end with its reason; under CI (CI=true), whose set-up installs every tool, it
# fails the run.
set -euo pipefail
build=$1
shift

not_run=$(mktemp)
trap 'rm -f "$not_run"' EXIT
export MORVO_SKIPPED_TESTS=$not_run QT_QPA_PLATFORM=offscreen

status=0
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@" || status=$?

if [ -s "$not_run" ]; then
  echo
  echo "These tests did not run, so what they check was not checked here:"
  sort "$not_run" | sed 's/^/  /'
  if [ "${CI:-}" = true ]; then
    echo "Under CI (CI=true) every test must run: this run fails."
    status=1
  fi
fi
exit "$status"
