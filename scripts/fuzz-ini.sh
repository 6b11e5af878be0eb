#!/usr/bin/env bash
# Fuzzes the simulated machine's INI reader and writer with libFuzzer for SECONDS (default 60).
#   scripts/fuzz-ini.sh [SECONDS]
# Builds with Debian's clang (address and undefined-behaviour checks) into $VELTO_FUZZ_DIR
# (default /tmp/velto-fuzz-ini), starts from the inputs in tests/fuzz/seeds and keeps the grown
# corpus there between runs. Prints the executions and any findings (crash-*, leak-*, timeout-*).
set -euo pipefail
seconds=${1:-60}
repo=$(cd "$(dirname "$0")/.." && pwd)
out=${VELTO_FUZZ_DIR:-/tmp/velto-fuzz-ini}
mkdir -p "$out/corpus" "$out/findings"

cxx=$(command -v clang++ || command -v clang++-14 || true)
if [ -z "$cxx" ]; then
  echo "clang++ is missing: apt-get install clang libclang-rt-14-dev" >&2
  exit 2
fi

"$cxx" -std=c++17 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$repo" "$repo/platform/sim/ini_file.cpp" "$repo/tests/fuzz/ini_fuzz.cpp" -o "$out/ini_fuzz"

log="$out/last-run.log"
set +e
"$out/ini_fuzz" -max_total_time="$seconds" -print_final_stats=1 -max_len=4096 -timeout=10 \
  -artifact_prefix="$out/findings/" "$out/corpus" "$repo/tests/fuzz/seeds" >"$log" 2>&1
status=$?
set -e

executions=$(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}')
findings=$(find "$out/findings" -type f | wc -l)
echo "executions: ${executions:-unknown}"
echo "corpus: $(find "$out/corpus" -type f | wc -l) inputs"
echo "findings: $findings (in $out/findings)"
if [ "$status" -ne 0 ] || [ "$findings" -ne 0 ]; then
  echo "libFuzzer stopped with status $status; the end of $log:"
  tail -n 40 "$log"
  exit 1
fi
