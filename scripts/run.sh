#!/usr/bin/env bash
# Builds the installer and starts it under Wine from the bundled sample medium, mapped as CD-ROM D:.
# Without a display it runs on a virtual screen and saves a screenshot every 2 s to build/cross/run-screen.png.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/cross -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/cross -j"$(nproc)" --target medium >/dev/null
source scripts/wine-env.sh
source scripts/xvfb.sh
root="$PWD/build/cross/wine"
wine_template "$root"
[ -d "$root/run/prefix" ] || wine_fresh "$root" "$root/run"
wine_env "$root/run"
wine_map_drive d "$PWD/build/cross/medium" cdrom
shots=
if [ -z "${DISPLAY:-}" ]; then
  xvfb_start 1024x768
  shots="$PWD/build/cross/run-screen.png"
  echo "No display: running on a virtual screen; screenshots go to $shots"
fi
stop() { wineserver -k 2>/dev/null || true; [ -n "$shots" ] && xvfb_stop; true; }
trap stop EXIT
cd build/cross/medium
wine 'D:\Setup.exe' &
app=$!
if [ -n "$shots" ]; then
  while kill -0 $app 2>/dev/null; do
    sleep 2
    import -window root "$shots" 2>/dev/null || true
  done
fi
wait $app || true
