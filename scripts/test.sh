#!/usr/bin/env bash
# Runs all the tests: the native build (logic on the simulated machine, platform conformance),
# then the cross build under Wine (conformance on the real API, Windows-side checks, end-to-end runs).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)

echo "== native build and tests"
cmake -S . -B build/native -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/native -j"$jobs" >/dev/null
ctest --test-dir build/native --output-on-failure

echo "== cross build (MinGW-w64 i686) and tests under Wine"
cmake -S . -B build/cross -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/cross -j"$jobs" >/dev/null
source scripts/wine-env.sh
source scripts/xvfb.sh
wine_template "$PWD/build/cross/wine"
xvfb_start 1024x768
cleanup() { ( wine_env "$PWD/build/cross/wine/tests"; wineserver -k 2>/dev/null ) || true; xvfb_stop; }
trap cleanup EXIT
ctest --test-dir build/cross --output-on-failure
