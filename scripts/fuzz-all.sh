#!/usr/bin/env bash
# Fuzzes the readers of the medium with libFuzzer (Debian's clang, address and undefined-behaviour
# checks), each target for SECONDS (default 60), at most two at a time:
#   scripts/fuzz-all.sh [SECONDS] [TARGET...]
# Targets: ini (the simulated machine's INI reader and writer), catalogue (Inst.ini), install_data
# (a product's installation data and its question records), menu_list (an AutoCAD menu set's list
# file), bitmap (.bmp decoding, magenta-aware scaling and window regions), setting_value (the
# settings-value decoder). Without TARGET: all of them.
#
# A finding is a crash or broken check, a hang (over 1 s for one input), a leak, or more than 64 MB
# of memory: one allocation of 64 MB (-malloc_limit_mb=64), or a process grown past 64 MB above
# the 35-60 MB that libFuzzer and the address checker hold by themselves (-rss_limit_mb=128: with
# 64 the checker's own memory alone trips it). Each target starts from its seeds in tests/fuzz/seeds/<target> and keeps the corpus it
# grows in $VELTO_FUZZ_DIR/corpus/<target> (default build/fuzz) between runs; findings go to
# $VELTO_FUZZ_DIR/findings/<target>/. Prints one line per target (executions, corpus, findings) and
# exits with 1 when anything was found.
#
# The program's sources are Windows-1252 text once compiled (the product's compilers are told so);
# clang only knows UTF-8, so they are converted to Windows-1252 into $VELTO_FUZZ_DIR/src first and
# compiled from there, keeping every literal the byte the program has.
set -euo pipefail
seconds=${1:-60}
shift || true
repo=$(cd "$(dirname "$0")/.." && pwd)
out=${VELTO_FUZZ_DIR:-$repo/build/fuzz}
jobs=${VELTO_FUZZ_JOBS:-2}
all_targets=(ini catalogue install_data menu_list bitmap setting_value)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all_targets[@]}")

cxx=$(command -v clang++ || command -v clang++-14 || true)
if [ -z "$cxx" ]; then
  echo "clang++ is missing: apt-get install clang libclang-rt-14-dev" >&2
  exit 2
fi

# Largest input per target: what its files on a medium can sensibly be.
declare -A max_len=([ini]=4096 [catalogue]=8192 [install_data]=16384 [menu_list]=8192 [bitmap]=131072
                    [setting_value]=256)
for t in "${targets[@]}"; do
  [ -n "${max_len[$t]:-}" ] || { echo "unknown target: $t (one of: ${all_targets[*]})" >&2; exit 2; }
done

# ---- Sources, converted ------------------------------------------------------------------------------
lib_sources=(
  common/text_utils.cpp common/ini_text.cpp common/setting_value.cpp common/edition_keys.cpp
  localization/translate.cpp shell/catalogue.cpp shell/product_tables.cpp
  wizard/install_data.cpp acad/menu_list.cpp acad/menu_install.cpp acad/acad_config.cpp acad/acad_releases.cpp
  wizard/safe_copy.cpp common/system_helpers.cpp common/product_version.cpp wizard/install_engine.cpp
  wizard/product_settings.cpp wizard/shortcuts.cpp acad/hook_keys.cpp
  platform/bitmap.cpp platform/region.cpp
  platform/sim/machine.cpp platform/sim/files.cpp platform/sim/profile.cpp platform/sim/ini_file.cpp
  platform/sim/error.cpp platform/sim/registry.cpp platform/sim/shell.cpp platform/sim/dialogs.cpp
)
mkdir -p "$out/src" "$out/obj" "$out/bin" "$out/logs"
while IFS= read -r -d '' file; do
  rel=${file#"$repo"/}
  dest="$out/src/$rel"
  mkdir -p "$(dirname "$dest")"
  iconv -f UTF-8 -t CP1252 "$file" >"$dest.new"
  if cmp -s "$dest.new" "$dest"; then rm "$dest.new"; else mv "$dest.new" "$dest"; fi
done < <(find "$repo/common" "$repo/localization" "$repo/shell" "$repo/wizard" "$repo/acad" "$repo/platform" \
              "$repo/resources" "$repo/tests/fuzz" -name "*.cpp" -print0 -o -name "*.h" -print0 -o -name "*.def" -print0)

flags=(-std=c++17 -O1 -g -fsanitize=address,undefined -fno-sanitize-recover=undefined
       -Wno-invalid-source-encoding -I"$out/src")
newest_header=$(find "$out/src" -name '*.h' -printf '%T@\n' | sort -n | tail -1)

compile() {  # source (relative) -> object, when out of date
  local src="$out/src/$1" obj="$out/obj/${1//\//_}.o"
  if [ ! -e "$obj" ] || [ "$src" -nt "$obj" ] || [ "$(stat -c %Y "$obj")" -lt "${newest_header%.*}" ]; then
    "$cxx" "${flags[@]}" -fsanitize=fuzzer-no-link -c "$src" -o "$obj"
  fi
}
export -f compile
export out cxx newest_header
export flags_text="${flags[*]}"
echo "== building the fuzz targets in $out"
pending=()
for s in "${lib_sources[@]}"; do pending+=("$s"); done
for t in "${targets[@]}"; do pending+=("tests/fuzz/${t}_fuzz.cpp"); done
printf '%s\0' "${pending[@]}" |
  xargs -0 -P "$jobs" -I{} bash -c 'flags=($flags_text); compile "$1"' _ {}
lib_objects=()
for s in "${lib_sources[@]}"; do lib_objects+=("$out/obj/${s//\//_}.o"); done
rm -f "$out/obj/libvelto_fuzz.a"
ar rcs "$out/obj/libvelto_fuzz.a" "${lib_objects[@]}"
for t in "${targets[@]}"; do
  "$cxx" "${flags[@]}" -fsanitize=fuzzer "$out/obj/tests_fuzz_${t}_fuzz.cpp.o" "$out/obj/libvelto_fuzz.a" \
    -o "$out/bin/${t}_fuzz"
done

# ---- Runs ----------------------------------------------------------------------------------------------
# A small quarantine keeps the address checker's own memory inside the 64 MB the inputs may use.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=8:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

run_target() {
  local t=$1
  mkdir -p "$out/corpus/$t" "$out/findings/$t"
  "$out/bin/${t}_fuzz" -max_total_time="$seconds" -print_final_stats=1 -max_len="${max_len[$t]}" \
    -timeout=1 -rss_limit_mb=128 -malloc_limit_mb=64 -artifact_prefix="$out/findings/$t/" \
    "$out/corpus/$t" "$repo/tests/fuzz/seeds/$t" >"$out/logs/$t.log" 2>&1 || true
}

echo "== fuzzing ${targets[*]} for $seconds s each, $jobs at a time"
running=0
for t in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then wait -n || true; running=$((running - 1)); fi
  run_target "$t" &
  running=$((running + 1))
done
wait

status=0
printf '%-14s %14s %8s %9s\n' target executions corpus findings | tee "$out/summary.txt"
for t in "${targets[@]}"; do
  executions=$(grep -E '^stat::number_of_executed_units' "$out/logs/$t.log" | awk '{print $2}' | tail -1)
  findings=$(find "$out/findings/$t" -type f | wc -l)
  corpus=$(find "$out/corpus/$t" -type f | wc -l)
  printf '%-14s %14s %8s %9s\n' "$t" "${executions:-stopped}" "$corpus" "$findings" | tee -a "$out/summary.txt"
  if [ "$findings" -ne 0 ] || [ -z "$executions" ]; then
    status=1
    echo "   $t: see $out/logs/$t.log and $out/findings/$t/"
  fi
done
exit $status
