#!/usr/bin/env bash
# Installs the Debian packages the build, the run and the tests need, and nothing when all are present.
set -euo pipefail
PKGS=(cmake make g++ googletest libgtest-dev libbenchmark-dev
      g++-mingw-w64-i686 binutils-mingw-w64-i686
      wine wine32:i386 wine64
      xvfb xdotool x11-apps x11-utils imagemagick fonts-dejavu-core bc)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
(( ${#missing[@]} == 0 )) && exit 0
SUDO=
[ "$(id -u)" = 0 ] || SUDO=sudo
echo "Installing: ${missing[*]}" >&2
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
