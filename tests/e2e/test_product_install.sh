#!/usr/bin/env bash
# A product installed from the sample medium with the shipped Setup.exe, end to end, as a user does
# it: main window, licence page, destination page, installation window (and the overwrite prompt),
# Fine, back at the main window. One program run and one prefix for all the cases, in this order:
#   5. cancel on the licence page: No keeps the page, Yes returns to the main window;
#   4. a DEMO run of Velto Catasto: the titles end with " (DEMO)"; Back on the destination page
#      reopens the licence page; then the installation through to Fine;
#   1. a new installation of Velto Topografia (nothing installed yet): the proposal on C:, the
#      installation, the files, the INI values, the desktop and program-menu shortcuts read back; the
#      titles carry no " (DEMO)" any more: the DEMO run's state was cleared;
#   2. one earlier installation of Velto Strade on the second hard disk E:: "É stata trovata...",
#      Yes updates it (mode 2); the overwrite prompt lists the files whose targets exist; the
#      unticked one is left alone, the others get ".OLD" backups;
#   3. two installations of Velto Topografia (C: from case 1, E:): the information box, the list;
#      the second row reinstalled completely: the program folder is made anew and the earlier work
#      data survives as the data folder + "_old".
# The program ends from its main window.
source "$(dirname "$0")/lib.sh"
e2e_setup product_install "$1" 1024x768
edrive="$E2E_WORK/e-drive"
mkdir -p "$edrive"
wine_map_drive e "$edrive" hd
wineserver -p >/dev/null 2>&1 || true
C="$WINEPREFIX/drive_c"

main_title='^Velto OFFICE 1\.0$'
licence_title="^Licenza d'uso\$"
destination_title='^Directory$'
installation_title='^Installazione$'
prompt_title='^Avviso$'

# Client coordinates as shown at 96 pixels per inch.
product() { e2e_click "$main" 70 $((83 + 24 * $1 + 8)); sleep 0.4; }   # 0 Topografia, 1 Catasto, 2 Strade
install_action() { e2e_click "$main" 360 $((370 + 81 + 6)); }
demo_action() { e2e_click "$main" 360 $((370 + 50 + 6)); }
accept() { e2e_click "$1" 205 493; }
licence_cancel() { e2e_click "$1" 639 576; }
back_button() { e2e_click "$1" 639 576; }
next_button() { e2e_click "$1" 724 576; }
list_row() { e2e_click "$1" 300 $((138 + 9 + 18 * $2)); }  # row N (from 0) of the installation list
reinstall_radio() { e2e_click "$1" 205 307; }
fine_button() { e2e_click "$1" 427 371; }
prompt_row() { e2e_click "$1" 20 $((104 + 15 * $2)); }
forward_button() { e2e_click "$1" 439 377; }

visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
shot_window() { # WID NAME: the window cut out of the screen
  local x y w h
  read -r x y w h < <(e2e_geometry "$1")
  convert "$(e2e_shot "$2-screen")" -crop "${w}x${h}+${x}+${y}" +repage "$SHOTS/$2.png"
  rm -f "$SHOTS/$2-screen.png"
  echo "$SHOTS/$2.png"
}
# The right end of the dark title text in a window's title band: a longer title ends further right.
title_end() { # PNG of a window
  convert "$1" -crop 460x16+12+7 +repage -fx '(r < 0.3 && g < 0.3 && b < 0.3) ? 1 : 0' -trim -format '%[fx:page.x+w]' info:
}
fields() { # TITLE: the page's edit boxes, one per line, joined by "|"
  local out="$E2E_WORK/fields.txt"
  rm -f "$out"
  wine "$BUILD/e2e-tools/window_texts.exe" "$1" "Z:${out//\//\\}" >/dev/null 2>&1 || return 1
  iconv -f CP1252 -t UTF-8 "$out" | tr '\n' '|'
}
ini_value() { # FILE SECTION KEY (bytes that are no Windows-1252 character, as in Dir7, are left out)
  iconv -c -f CP1252 -t UTF-8 "$1" | tr -d '\r' | awk -v s="[$2]" -v k="$3" '
    /^\[/ { inside = (tolower($0) == tolower(s)); next }
    inside && index($0, "=") { split($0, kv, "="); if (tolower(kv[1]) == tolower(k)) { print substr($0, length(kv[1]) + 2); exit } }'
}
# The one-letter product code of General/Dir7: "£_§_" K "_" X "_£" holds the letter X - 79 + K.
dir7_code() { # SETTINGS FILE
  local b
  b=($(tr -d '\r' < "$1" | grep -a '^Dir7=' | head -n 1 | cut -c6- | tr -d '\n' | od -An -tu1))
  [ "${#b[@]}" = 9 ] && [ "${b[0]} ${b[1]} ${b[2]} ${b[3]}" = "163 95 167 95" ] || return 1
  printf "\\$(printf %o $(( b[6] - 79 + b[4] - 48 )))"
}
read_link() { # UNIX PATH of a .lnk
  local out="$E2E_WORK/link.txt" win
  rm -f "$out"
  win="Z:${1//\//\\}"
  wine "$BUILD/e2e-tools/read_link.exe" "$win" "Z:${out//\//\\}" >/dev/null 2>&1 || return 1
  tr -d '\r\n' < "$out"
}
# Answers the font compatibility question, which products with AutoCAD values in their CAD.INI ask.
font_question() { # y|n
  e2e_dialog_text 'Messaggio Installazione' 15 >/dev/null || { fail "the font compatibility question was not asked"; return 1; }
  e2e_key "$1"
}
# Fine, and the installation window fades out and closes.
leave_installation() { # WID
  fine_button "$1"
  check "Fine closes the installation window" e2e_wait_gone "$installation_title" 5
  sleep 0.3
  check "the main window is there again" visible "$main_title"
}
through_licence() { # accepts the agreement and goes on; prints the destination page's id
  local licence
  licence=$(e2e_wait_window "$licence_title" 10) || { fail "the licence page did not open"; return 1; }
  sleep 0.8
  accept "$licence"; sleep 0.2
  next_button "$licence"
  e2e_wait_window "$destination_title" 10 || { fail "the destination page did not open"; return 1; }
}

e2e_start
main=$(e2e_wait_window "$main_title") || { fail "the main window never appeared"; exit 1; }
sleep 0.5
case_start=$(date +%s.%N)
case_time() { printf '%s: %.1f s\n' "$1" "$(e2e_elapsed "$case_start")"; case_start=$(date +%s.%N); }

# ---- 5. Cancel on the licence page ---------------------------------------------------------------
product 1; install_action
licence=$(e2e_wait_window "$licence_title" 10) || { fail "the licence page did not open"; exit 1; }
sleep 0.8
plain_title_end=$(title_end "$(shot_window "$licence" licence-catasto)")
licence_cancel "$licence"
text=$(e2e_dialog_text 'Installazione prodotti' 10)
check "cancel asks (got '$text')" test "$text" = "Uscire dal programma di installazione?"
e2e_key n; sleep 0.6
check "No keeps the licence page" visible "$licence_title"
licence_cancel "$licence"
e2e_dialog_text 'Installazione prodotti' 10 >/dev/null || fail "cancel did not ask again"
e2e_key y
check "Yes closes the licence page" e2e_wait_gone "$licence_title" 5
check "the main window is there" visible "$main_title"
case_time "case 5 (cancel)"

# ---- 4. A DEMO run of Velto Catasto ---------------------------------------------------------------
product 1; demo_action
licence=$(e2e_wait_window "$licence_title" 10) || { fail "the DEMO licence page did not open"; exit 1; }
sleep 0.8
demo_title_end=$(title_end "$(shot_window "$licence" licence-demo)")
check "the licence page's title ends with \" (DEMO)\" ($plain_title_end -> $demo_title_end px)" \
  test $((demo_title_end - plain_title_end)) -ge 40
accept "$licence"; sleep 0.2; next_button "$licence"
destination=$(e2e_wait_window "$destination_title" 10) || { fail "the DEMO destination page did not open"; exit 1; }
sleep 1.5
back_button "$destination"
check "Back closes the destination page" e2e_wait_gone "$destination_title" 5
check "Back in a DEMO run reopens the licence page" e2e_wait_window "$licence_title" 10
destination=$(through_licence) || exit 1
sleep 1.5
got=$(fields 'Directory')
check "the DEMO installation is proposed on C: (got '$got')" test "$got" = 'C:\Velto\Catasto|C:\Velto\Catasto\Dati|'
next_button "$destination"
w=$(e2e_wait_window "$installation_title" 10) || { fail "the installation window did not open (DEMO)"; exit 1; }
sleep 0.6
demo_install_end=$(title_end "$(shot_window "$w" install-demo)")
font_question n
sleep 0.8
check "the DEMO product is installed" test -f "$C/Velto/Catasto/VCatasto.exe"
leave_installation "$w"
case_time "case 4 (DEMO)"

# ---- 1. A new installation of Velto Topografia -----------------------------------------------------
product 0; install_action
licence=$(e2e_wait_window "$licence_title" 10) || { fail "the licence page did not open"; exit 1; }
sleep 0.8
shot_window "$licence" licence >/dev/null
accept "$licence"; sleep 0.2; next_button "$licence"
destination=$(e2e_wait_window "$destination_title" 10) || { fail "the destination page did not open"; exit 1; }
sleep 1.5
got=$(fields 'Directory')
check "a new installation is proposed in C:\\Velto\\Topografia (got '$got')" \
  test "$got" = 'C:\Velto\Topografia|C:\Velto\Topografia\Dati|'
shot_window "$destination" destination >/dev/null
next_button "$destination"
w=$(e2e_wait_window "$installation_title" 10) || { fail "the installation window did not open"; exit 1; }
check "the destination page closes" e2e_wait_gone "$destination_title" 5
plain_install_end=$(title_end "$(shot_window "$w" install-topografia)")
check "after the DEMO run the installation window's title has no \" (DEMO)\" ($demo_install_end -> $plain_install_end px)" \
  test $((demo_install_end - plain_install_end)) -ge 20
font_question y
sleep 0.8
shot_window "$w" installation-completed >/dev/null
leave_installation "$w"
T="$C/Velto/Topografia"
for f in VTopo.exe ICO_D.ico Topografia.lst Topografia.ini CAD.INI PERSONAL.INI toolsbar.ini Drv/Leica.drv Drv/Topcon.drv \
         Help/Topografia.htm Tipi/Txt.fnt Stampe/Libretto.mod Dati/Esempio.dat; do
  check "installed: $f" test -f "$T/$f"
done
for d in Tmp Download Dati/Disegni Dati/Monografie Dati/OutTxt Dati/Misurate; do
  check "folder made: $d" test -d "$T/$d"
done
check "a file for another product is not installed (Ksel is Velto Strade's)" test ! -e "$T/Ksel"
check "Versione=20.00" test "$(ini_value "$T/Topografia.ini" General Versione)" = 20.00
check "Built=20.1.7" test "$(ini_value "$T/Topografia.ini" General Built)" = 20.1.7
check "Dir7 names the product in the settings encoding (got '$(dir7_code "$T/Topografia.ini")')" \
  test "$(dir7_code "$T/Topografia.ini")" = D
check "DirVelto=C:\\VELTO\\TOPOGRAFIA\\" test "$(ini_value "$T/Topografia.ini" DIR DirVelto)" = 'C:\VELTO\TOPOGRAFIA\'
check "DirLavori=C:\\VELTO\\TOPOGRAFIA\\DATI\\" test "$(ini_value "$T/Topografia.ini" DIR DirLavori)" = 'C:\VELTO\TOPOGRAFIA\DATI\'
check "DirDriver from Dir3" test "$(ini_value "$T/Topografia.ini" DIR DirDriver)" = 'C:\VELTO\TOPOGRAFIA\DRV\'
check "DirDisegni from Dir22" test "$(ini_value "$T/Topografia.ini" DIR DirDisegni)" = 'C:\VELTO\TOPOGRAFIA\DATI\DISEGNI\'
check "PERSONAL.INI: N1 written empty" grep -q '^N1=' "$T/PERSONAL.INI"
check "CAD.INI: the hook keys merged" test -n "$(ini_value "$T/CAD.INI" AGGANCIO _ACAD2015)"
check "CAD.INI: Yes to the font question sets the flag" test "$(ini_value "$T/CAD.INI" Compatibilita C2)" = 'AutoCAD R14§romans.shx§1'
user_dir=$(ls -d "$C/users/"* | grep -v /Public | head -n 1)
desktop_link="$HOME/Desktop/Velto Topografia.lnk"
menu_link="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Velto Topografia/Velto Topografia.lnk"
expected_link='C:\Velto\Topografia\VTopo.exe|C:\Velto\Topografia\|C:\Velto\Topografia\ICO_D.ico|0'
got=$(read_link "$desktop_link")
check "the desktop shortcut (got '$got')" test "$got" = "$expected_link"
got=$(read_link "$menu_link")
check "the program-menu shortcut in its group (got '$got')" test "$got" = "$expected_link"
case_time "case 1 (new installation)"

# ---- 2. One earlier installation, on E: ---------------------------------------------------------------
S="$edrive/Velto/Strade"
mkdir -p "$S/Drv" "$S/Ksel" "$S/Tipi" "$S/Dati"
printf 'MZ' > "$S/VStrade.exe"
printf '[General]\r\nVersione=4.00\r\nBuilt=4.0.1\r\nDir7=\xa3\x5f\xa7\x5f\x36\x5f\x99\x5f\xa3\r\n[DIR]\r\nDirLavori=E:\\Velto\\Strade\\Dati\r\n' > "$S/Strade.ini"
for f in Drv/Topcon.drv Ksel/Sezioni.ksl Tipi/Txt.fnt; do printf 'vecchio %s' "$f" > "$S/$f"; done
product 2; install_action
destination=$(through_licence) || exit 1
text=$(e2e_dialog_text 'Aggiornamento' 15)
check "the earlier installation on E: is found (got '$text')" \
  test "$text" = "É stata trovata una precedente installazione del programma:|procedere con l\`aggiornamento?"
e2e_key y
p=$(e2e_wait_window "$prompt_title" 15) || { fail "the overwrite prompt did not open"; exit 1; }
sleep 0.8
shot_window "$p" overwrite-prompt-update >/dev/null
prompt_row "$p" 2; sleep 0.2       # "Sostituire le sezioni tipo con quelle nuove?": unticked
forward_button "$p"
check "Avanti closes the prompt" e2e_wait_gone "$prompt_title" 5
w=$(e2e_wait_window "$installation_title" 5)
font_question n
sleep 0.8
leave_installation "$w"
check "the update went to E:" test -f "$S/Leggimi.txt"
check "the unticked file is left untouched" test "$(cat "$S/Ksel/Sezioni.ksl")" = 'vecchio Ksel/Sezioni.ksl'
check "... without a backup" test ! -e "$S/Ksel/Sezioni.ksl.OLD"
check "a ticked file got its .OLD backup" test "$(cat "$S/Tipi/Txt.fnt.OLD" 2>/dev/null)" = 'vecchio Tipi/Txt.fnt'
check "... and the new content" test "$(cat "$S/Tipi/Txt.fnt")" != 'vecchio Tipi/Txt.fnt'
check "the driver too" test -f "$S/Drv/Topcon.drv.OLD"
check "the settings file, unticked by default, has no backup" test ! -e "$S/Strade.ini.OLD"
check "the update keeps the data folder" test "$(ini_value "$S/Strade.ini" DIR DirLavori)" = 'E:\VELTO\STRADE\DATI\'
case_time "case 2 (update)"

# ---- 3. Two earlier installations: a complete reinstallation of the second -----------------------------
V="$edrive/Velto/Topografia"
mkdir -p "$V/Dati"
printf 'MZ' > "$V/VTopo.exe"
printf 'vecchio' > "$V/Vecchio.dll"
printf 'il lavoro di anni' > "$V/Dati/Lavoro.dat"
printf '[General]\r\nVersione=19000\r\nBuilt=19.2.1\r\nDir7=\xa3\x5f\xa7\x5f\x33\x5f\x90\x5f\xa3\r\n[DIR]\r\nDirLavori=E:\\Velto\\Topografia\\Dati\r\n' > "$V/Topografia.ini"
product 0; install_action
destination=$(through_licence) || exit 1
text=$(e2e_dialog_text 'ATTENZIONE!' 15)
check "two installations: the information box first (got '$text')" \
  test "${text%%|*}" = "Sul computer sono state rilevate più installazioni del programma"
e2e_key Return; sleep 0.8
list_row "$destination" 1; sleep 0.3
reinstall_radio "$destination"; sleep 0.3
got=$(fields 'Directory')
check "the second row's folders (got '$got')" test "$got" = 'E:\Velto\Topografia|E:\Velto\Topografia\Dati|'
shot_window "$destination" destination-reinstall >/dev/null
next_button "$destination"
w=$(e2e_wait_window "$installation_title" 10) || { fail "the installation window did not open (reinstallation)"; exit 1; }
font_question n
sleep 0.8
leave_installation "$w"
check "the program folder is made anew" test -f "$V/VTopo.exe" -a -f "$V/Topografia.lst"
check "the old program folder went to the recycle bin" test ! -e "$V/Vecchio.dll"
check "the old work data survives as Dati_old" test "$(cat "$V/Dati_old/Lavoro.dat" 2>/dev/null)" = 'il lavoro di anni'
check "a fresh data folder" test -d "$V/Dati" -a ! -e "$V/Dati/Lavoro.dat"
check "the C: installation is untouched" test -f "$C/Velto/Topografia/VTopo.exe"
case_time "case 3 (reinstallation)"

# The program ends from its main window.
e2e_click "$main" 784 14
check "the program ends with exit code 0" test "$(e2e_wait_exit "$APP_RC" 10)" = 0
