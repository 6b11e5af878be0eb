#!/usr/bin/env bash
# The Windows checker under Wine on the repository's medium, which lacks the product programs the
# assembly adds: it must exit 1 and name exactly the program of each product as a missing source,
# and pass the same folder clean with --senza-exe.
#   unassembled_test.sh SOURCE_DIR COMMAND...   (COMMAND runs velto-medium-check.exe)
set -uo pipefail
source_dir=$1; shift
medium="Z:${source_dir//\//\\}\\medium"

out=$("$@" "$medium" 2>/dev/null | tr -d '\r'); rc=$?
if [ "$rc" -ne 1 ]; then echo "exit code $rc, expected 1"; echo "$out"; exit 1; fi

# One error per product, "<dir>\<lst>:<line>: errore: manca sul CD il file d'origine <dir>\<exe>: ...".
expected=$(awk -F= '
  /^\[/ { dir = ""; lst = "" }
  /^dir=/ { dir = $2 } /^lst=/ { lst = $2 }
  /^exe=/ { print dir "\\" lst " " dir "\\" $2 }' "$source_dir/medium/Inst.ini" | tr -d '\r' | sort)
got=$(printf '%s\n' "$out" | sed -n 's/^.*\\medium\\\(.*\):[0-9][0-9]*: errore: manca sul CD il file d.origine \([^:]*\): .*$/\1 \2/p' | sort)
if [ "$got" != "$expected" ] || [ "$(printf '%s\n' "$out" | wc -l)" -ne "$(printf '%s\n' "$expected" | wc -l)" ]; then
  echo "expected the missing programs:"; echo "$expected"; echo "got:"; echo "$out"; exit 1
fi

out=$("$@" --senza-exe "$medium" 2>/dev/null | tr -d '\r'); rc=$?
if [ "$rc" -ne 0 ]; then echo "with --senza-exe: exit code $rc, expected 0"; echo "$out"; exit 1; fi
echo "ok: $(printf '%s\n' "$expected" | wc -l) missing programs named, clean with --senza-exe"
