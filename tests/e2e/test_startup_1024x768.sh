#!/usr/bin/env bash
source "$(dirname "$0")/startup_case.sh" startup_1024x768 "$1" 1024x768
