#!/usr/bin/env bash
# Sets up and builds, then starts the main design program from its own directory.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
cd "$root/build/bin"
exec ./Morvodes "$@"
