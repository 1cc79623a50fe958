#!/usr/bin/env bash
# Sets up and builds, then starts the main design program from its own directory; with --ring
# the ring-plate program instead.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=Morvodes
if [[ "${1:-}" == "--ring" ]]; then
  program=Morvorad
  shift
fi
"$root/scripts/setup.sh"
cd "$root/build/bin"
exec "./$program" "$@"
