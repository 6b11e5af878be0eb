#!/usr/bin/env bash
# The first two pages of a product installation, as a user sees them: the licence page (printing
# the agreement to a file printer and reading all its lines back, the cancel question, accepting)
# and the destination page (a new installation's proposal; an earlier installation found on a
# second hard disk; Back, which in a DEMO run reopens the licence page). Every page is left again
# and the program ends from its main window.
source "$(dirname "$0")/lib.sh"
e2e_setup wizard_pages "$1" 1024x768
ps="$E2E_WORK/licence.ps"
edrive="$E2E_WORK/e-drive"
mkdir -p "$edrive"
wine_map_drive e "$edrive" hd
wineserver -p >/dev/null 2>&1 || true
wine "$BUILD/e2e-tools/file_printer.exe" "$ps" >/dev/null 2>&1 || fail "the file printer could not be installed"

# The pages are designed at 120 pixels per inch and shown at 96: 788 x 590, centred.
page_size="788 590"
licence_title="^Licenza d'uso\$"
destination_title='^Directory$'
# Buttons and radio buttons, in client coordinates of the pages as shown.
accept() { e2e_click "$1" 205 493; }
refuse() { e2e_click "$1" 205 512; }
print_button() { e2e_click "$1" 236 576; }
cancel_button() { e2e_click "$1" 639 576; }
back_button() { e2e_click "$1" 639 576; }
next_button() { e2e_click "$1" 724 576; }

# The page's window, cut out of the screen, for the README.
shot_window() { # WID NAME
  local x y w h
  read -r x y w h < <(e2e_geometry "$1")
  convert "$(e2e_shot "$2-screen")" -crop "${w}x${h}+${x}+${y}" +repage "$SHOTS/$2.png"
  rm -f "$SHOTS/$2-screen.png"
  echo "$SHOTS/$2.png"
}
# The edit boxes of a page, one per line, in UTF-8.
fields() { # TITLE
  local out="$E2E_WORK/fields.txt"
  rm -f "$out"
  wine "$BUILD/e2e-tools/window_texts.exe" "$1" "Z:${out//\//\\}" >/dev/null 2>&1 || return 1
  iconv -f CP1252 -t UTF-8 "$out" | tr '\n' '|'
}
centred() { # WID
  local x y w h
  read -r x y w h < <(e2e_geometry "$1")
  [ "$w $h" = "$page_size" ] && [ "$x" = $(( (1024 - w) / 2 )) ] && [ "$y" = $(( (768 - h) / 2 )) ]
}
visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
# Text in a rectangle of a picture: how many pixels are clearly dark (navy or black text).
dark_pixels() { # PNG X Y W H
  convert "$1" -crop "$4x$5+$2+$3" +repage -fx '(r < 0.35 && g < 0.35) ? 1 : 0' -format '%[fx:int(mean*w*h+0.5)]' info:
}

e2e_start
main=$(e2e_wait_window '^Velto OFFICE 1\.0$' 30) || { fail "the main window never appeared"; exit 1; }
sleep 0.5
e2e_click "$main" 70 $((83 + 8)); sleep 0.5   # Velto Topografia
e2e_click "$main" 360 $((370 + 81 + 6))       # • Installa l'applicazione

# ---- Licence page ----------------------------------------------------------------------------
licence=$(e2e_wait_window "$licence_title" 10) || { fail "the licence page did not open"; exit 1; }
sleep 1
check "the licence page is centred at its scaled size" centred "$licence"
shot_window "$licence" wizard-licence >/dev/null
next_button "$licence"; sleep 0.7
check "Next does nothing before the agreement is accepted" bash -c "! xdotool search --onlyvisible --name '$destination_title' >/dev/null"

# Print to the file printer: the print dialog takes Return; every line comes back in order.
print_button "$licence"
e2e_wait_window '^Print$|^Stampa$' 10 >/dev/null || fail "the print dialog did not open"
sleep 0.5; e2e_key Return
for i in $(seq 1 100); do grep -q '%%EOF' "$ps" 2>/dev/null && break; sleep 0.1; done
sed -n '/R"TEXT(/,/)TEXT"/p' "$E2E_REPO/resources/licence_agreement.cpp" | sed -e 's/.*R"TEXT(//' -e 's/)TEXT";$//' \
  > "$E2E_WORK/expected.txt"
awk -f "$E2E_HERE/ps_text.awk" "$ps" > "$E2E_WORK/printed.txt" 2>/dev/null
check "the agreement has 60 lines" test "$(wc -l < "$E2E_WORK/expected.txt")" = 60
check "all 60 lines are printed, in order ($(diff "$E2E_WORK/expected.txt" "$E2E_WORK/printed.txt" | head -3 | tr '\n' ' '))" \
  cmp -s "$E2E_WORK/expected.txt" "$E2E_WORK/printed.txt"
check "the licence page stays after printing" visible "$licence_title"

# Cancel, answered No: the page stays.
cancel_button "$licence"
text=$(e2e_dialog_text 'Installazione prodotti' 10)
check "cancel asks (got '$text')" test "$text" = "Uscire dal programma di installazione?"
e2e_key n; sleep 0.7
check "No keeps the licence page" visible "$licence_title"

# Accept, refuse, accept again, then Next: the destination page replaces the licence page.
accept "$licence"; sleep 0.2; refuse "$licence"; sleep 0.2
next_button "$licence"; sleep 0.7
check "refusing the agreement disables Next again" bash -c "! xdotool search --onlyvisible --name '$destination_title' >/dev/null"
accept "$licence"; sleep 0.2
next_button "$licence"
destination=$(e2e_wait_window "$destination_title" 10) || fail "Next did not open the destination page"
check "the licence page fades out and closes" e2e_wait_gone "$licence_title" 5

# ---- Destination page: nothing installed yet -------------------------------------------------------
if [ -n "$destination" ]; then
  sleep 1.5
  check "the destination page is centred at its scaled size" centred "$destination"
  got=$(fields 'Directory')
  check "a new installation is proposed on C: (got '$got')" test "$got" = 'C:\Velto\Topografia|C:\Velto\Topografia\Dati|'
  check "no question is asked without a previous installation" bash -c "! xdotool search --onlyvisible --name '^Aggiornamento\$' >/dev/null"
  shot_window "$destination" wizard-destination >/dev/null
  back_button "$destination"
  check "Back closes the destination page" e2e_wait_gone "$destination_title" 5
  sleep 0.5
  check "Back outside a DEMO run does not reopen the licence page" bash -c "! xdotool search --onlyvisible --name \"$licence_title\" >/dev/null"
fi

# ---- A DEMO run with an earlier installation on the second hard disk ------------------------------
# Its settings file names the product in the settings encoding (key 1: "D" is byte 0x92).
mkdir -p "$edrive/Velto/Topografia"
printf 'MZ' > "$edrive/Velto/Topografia/VTopo.exe"
printf '[General]\r\nVersione=19000\r\nBuilt=19.2.1\r\nDir7=\xa3_\xa7_1_\x92_\xa3\r\n[DIR]\r\nDirLavori=E:\\Lavori\\Topografia\r\n' \
  > "$edrive/Velto/Topografia/Topografia.ini"
e2e_click "$main" 360 $((370 + 50 + 6))       # • Installa versione dimostrativa (DEMO)
licence=$(e2e_wait_window "$licence_title" 10) || { fail "the DEMO licence page did not open"; exit 1; }
sleep 1
accept "$licence"; sleep 0.2
next_button "$licence"
destination=$(e2e_wait_window "$destination_title" 10) || fail "Next did not open the destination page (DEMO)"
text=$(e2e_dialog_text 'Aggiornamento' 15)
check "the earlier installation on E: is found and the update offered (got '$text')" \
  test "$text" = "É stata trovata una precedente installazione del programma:|procedere con l\`aggiornamento?"
[ -n "$destination" ] && shot_window "$destination" wizard-update-question >/dev/null
e2e_key n; sleep 1
if [ -n "$destination" ]; then
  got=$(fields 'Directory')
  check "No proposes a fresh folder beside it (got '$got')" test "$got" = 'E:\Velto\Topografia2|E:\Velto\Topografia2\Dati|'
  shot=$(shot_window "$destination" wizard-destination-list)
  check "the message under the title is painted" test "$(dark_pixels "$shot" 197 75 400 16)" -gt 150
  check "the list's explanation is painted on its two lines" \
    test "$(dark_pixels "$shot" 197 102 400 14)" -gt 150 -a "$(dark_pixels "$shot" 197 118 300 14)" -gt 100
  back_button "$destination"
  check "Back closes the destination page (DEMO)" e2e_wait_gone "$destination_title" 5
  licence=$(e2e_wait_window "$licence_title" 10) || fail "Back in a DEMO run did not reopen the licence page"
fi
if [ -n "${licence:-}" ] && visible "$licence_title"; then
  sleep 1
  cancel_button "$licence"
  e2e_dialog_text 'Installazione prodotti' 10 >/dev/null || fail "cancel did not ask"
  e2e_key y
  check "Yes closes the licence page" e2e_wait_gone "$licence_title" 5
fi
check "the main window is still there" visible '^Velto OFFICE 1\.0$'

# The program ends from its main window.
e2e_click "$main" 784 14
check "the program ends with exit code 0" test "$(e2e_wait_exit "$APP_RC" 10)" = 0
