#!/usr/bin/env bash
source "$(dirname "$0")/startup_case.sh" startup_1280x1024 "$1" 1280x1024
