#!/usr/bin/env bash
# Fuzzes the simulated machine's INI reader and writer with libFuzzer for SECONDS (default 60): the
# target "ini" of scripts/fuzz-all.sh, which builds it and says where the corpus and findings go.
#   scripts/fuzz-ini.sh [SECONDS]
exec bash "$(dirname "$0")/fuzz-all.sh" "${1:-60}" ini
