#!/usr/bin/env bash
# Only one copy runs: a copy started meanwhile exits at once with code 0 and shows nothing; any
# top-level window whose title contains "Installazione prodotti" (case-sensitive) prevents the start.
source "$(dirname "$0")/lib.sh"
e2e_setup single_instance "$1" 1024x768
titled="$BUILD/e2e-tools/titled_window.exe"

e2e_start
e2e_wait_window '^Velto$' 30 >/dev/null || { fail "the first copy's splash never appeared"; exit 1; }
e2e_launch second second_rc 'D:\Setup.exe'
rc=$(e2e_wait_exit "$second_rc" 15)
check "a second copy exits with code 0 (got $rc)" test "$rc" = 0
check "only the first copy's window is shown" test "$(xdotool search --onlyvisible --name '^Velto' | wc -l)" = 1
wineserver -k >/dev/null 2>&1; sleep 0.5; wineserver -p >/dev/null 2>&1

wine "$titled" "Cartella Installazione prodotti 2017" & other=$!
e2e_wait_window 'Cartella Installazione prodotti' 20 >/dev/null || fail "the other program's window did not appear"
e2e_start
rc=$(e2e_wait_exit "$APP_RC" 15)
check "a foreign window titled with 'Installazione prodotti' prevents the start (exit $rc)" test "$rc" = 0
check "nothing was shown" test -z "$(xdotool search --onlyvisible --name '^Velto' 2>/dev/null)"
kill "$other" 2>/dev/null; wineserver -k >/dev/null 2>&1; sleep 0.5; wineserver -p >/dev/null 2>&1

wine "$titled" "installazione prodotti" & other=$!
e2e_wait_window '^installazione prodotti$' 20 >/dev/null || fail "the other program's window did not appear"
e2e_start
check "a title in other letter case does not prevent the start" e2e_wait_window '^Velto$' 30
