#!/usr/bin/env bash
# Runs a Windows test executable under Wine in the build tree's own prefix (used by ctest as the
# cross-compiling emulator): wine-run.sh --root ROOT program.exe args...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=
if [ "${1:-}" = --root ]; then root=$2; shift 2; fi
root=$(realpath -m "${root:-${VELTO_WINE_ROOT:-$PWD/wine}}")
source "$here/wine-env.sh"
wine_template "$root"
if [ ! -d "$root/tests/prefix" ]; then wine_fresh "$root" "$root/tests"; fi
wine_env "$root/tests"
exec wine "$@"
