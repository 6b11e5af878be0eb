#!/usr/bin/env bash
# The shipped Setup.exe on the medium, as Windows reads it: version information in Italian, the
# icon (also on the windows), the manifest (common controls 6, system DPI awareness, the supported
# systems, the execution level); and its size: stripped, its debug information kept beside it in
# Setup.debug, which the executable names.
source "$(dirname "$0")/lib.sh"
e2e_setup executable "$1" 1024x768
exe="$CD/Setup.exe"
tools=${CROSS_PREFIX:-i686-w64-mingw32-}
out="$E2E_WORK/resources.txt"

wine "$BUILD/e2e-tools/read_resources.exe" 'D:\Setup.exe' "Z:${out//\//\\}" >/dev/null 2>&1
check "Windows reads a version block and a manifest" test -s "$out"
facts=$(iconv -f CP1252 -t UTF-8 "$out")
value() { sed -n "s/^$1=//p" <<<"$facts" | head -n 1; }
check "company" test "$(value version.CompanyName)" = "Velto Informatica S.r.l."
check "product" test "$(value version.ProductName)" = "Installazione prodotti"
check "Italian description ($(value version.FileDescription))" test -n "$(value version.FileDescription)"
check "copyright in code page 1252" test "$(value version.LegalCopyright)" = "Copyright © 2002-2017 Velto Informatica S.r.l."
check "the version block is Italian, code page 1252" test "$(value translation)" = "0410 1252"
check "one version number throughout ($(value fixed), $(value version.FileVersion), $(value identity.version))" \
  test "$(value fixed)" = "$(value version.FileVersion)" -a "$(value fixed)" = "$(value identity.version)"
check "icon of 16, 32 and 48 pixels with alpha ($(value icon))" test "$(value icon)" = "16x16x32 32x32x32 48x48x32"
check "execution level: highest available ($(value runlevel))" test "$(value runlevel)" = highestAvailable
check "system DPI aware, not per monitor ($(value dpiAware))" test "$(value dpiAware)" = true
for os in e2011457-1546-43c5-a5fe-008deee3d3f0 35138b9a-5d96-4fbd-8e2d-a2440225f93a 4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38 \
          1f676c76-80e1-4239-95bb-83d0f6d0da78 8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a; do
  check "supported system {$os}" grep -qix "supportedOS={$os}" <<<"$facts"
done
check "common controls 6 in the manifest's context ($(value comctl32))" \
  grep -qi '^comctl32=.*common-controls_6595b64144ccf1df_6\.' <<<"$facts"

# The icon is also the windows' own: the splash carries it (its orange, ARGB 0xffe8912d).
e2e_start
splash=$(e2e_wait_window '^Velto$' 30) || fail "the splash never appeared"
[ -n "$splash" ] && check "the windows show the program's icon" \
  grep -qi '0xffe8912d' <(xprop -id "$splash" -notype -f _NET_WM_ICON 32x _NET_WM_ICON | tr ',' '\n')

size=$(stat -c %s "$exe")
echo "Setup.exe: $size bytes"
check "Setup.exe is at most 2 MiB ($size bytes)" test "$size" -le $((2 * 1024 * 1024))
check "the medium carries the executable built" cmp -s "$exe" "$BUILD/Setup.exe"
sections=$("${tools}objdump" -h "$exe")
check "Setup.exe carries no debug information" test -z "$(grep -o '\.debug_[a-z_]*' <<<"$sections")"
check "Setup.exe names its symbol file" grep -q 'Setup\.debug' <("${tools}objdump" -s -j .gnu_debuglink "$exe")
# An address of the stripped program, resolved to its source line through the symbol file.
address=$("${tools}nm" "$BUILD/Setup.debug" | awk '$3 == "_WinMain@16" { print $1 }')
check "the symbol file resolves the stripped program's addresses" \
  grep -q 'winmain\.cpp:[0-9]' <("${tools}addr2line" -e "$BUILD/Setup.exe" "0x$address")
for t in conformance_win32 win32_tests; do
  check "$t keeps its symbols" grep -q '\.debug_info' <("${tools}objdump" -h "$BUILD/$t.exe")
done
