#!/usr/bin/env bash
# The AutoCAD menus for two other releases, in one program run: AutoCAD 2000, installed but never
# started (no profile under the current user), is refused with the message that asks to start it
# once, and no page opens; AutoCAD LT 95 keeps its configuration in "aclt.ini" and has no support
# folder to ask for: the paths page shows three directory rows, and the installation writes the
# menu group, the start-up settings and the blocks folder into "aclt.ini".
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/acad_lib.sh"
e2e_setup acad_menus_releases "$1" 1024x768
acad_prefix_paths
set_dir="$CD/M_ACAD/ML-02ACAD_LT95"
velto="$ACAD_C/Velto"
blocks="$ACAD_C/Velto/Blocchi"
same() { cmp -s "$1" "$2"; }

# AutoCAD 2000: its release key names a current version ("CurVer", in the machine's 32-bit view, as
# the 32-bit AutoCAD writes it), but the user has no profiles: it was never started.
wine reg add 'HKLM\Software\Autodesk\AutoCAD\R15.0' /v CurVer /d 'ACAD-1:410' /reg:32 /f >/dev/null 2>&1
wine reg query 'HKLM\Software\Autodesk\AutoCAD\R15.0' /v CurVer /reg:32 >/dev/null 2>&1 ||
  fail "the release key of AutoCAD 2000 could not be seeded"

# AutoCAD LT 95: its folder with aclt.ini, the support folder inside it, an earlier menu's .dc1
# and a compiled copy of the family's menu from an earlier installation.
inst="$ACAD_PF/AutoCAD LT 95"
inst_win="$ACAD_PF_WIN\\AutoCAD LT 95"
mkdir -p "$inst/Support"
printf '[General]\r\nSupport=%s\\SUPPORT\r\nFileLocking=1\r\nMaxHatch=10000\r\n[Partial Menus]\r\n[Recent]\r\nFile1=C:\\Disegni\\lotto.dwg\r\n' \
  "$inst_win" > "$inst/aclt.ini"
printf 'menu di AutoCAD LT\r\n' > "$inst/aclt.dc1"
printf 'compilato\r\n' > "$inst/Support/velto1.mnr"

e2e_start
main=$(e2e_wait_window "$ACAD_MAIN" 30) || { fail "the main window never appeared"; exit 1; }
sleep 1

# ---- AutoCAD 2000, never started --------------------------------------------------------------------
t0=$(date +%s.%N)
acad_open_list "$main"
acad_choose_set "$main" MA004ACAD_2000
text=$(e2e_dialog_text 'ATTENZIONE' 10)
check "the set is refused until AutoCAD has been started once (got '$text')" test "$text" = \
  "AutoCAD non è mai stato lanciato!|L'installazione di questi menù, deve essere effettuata dopo|almeno un avvio dell'applicazione.|Si consiglia quindi di eseguire AutoCAD e solo dopo ripetere|l'installazione."
e2e_shot acad-never-started >/dev/null
convert "$SHOTS/acad-never-started.png" -crop 800x600+112+84 +repage "$SHOTS/acad-never-started.png"
e2e_key Return
check "the message closes" e2e_wait_gone '^ATTENZIONE$' 5
sleep 1.5
check "no licence page opens" bash -c "! xdotool search --onlyvisible --name \"$ACAD_LICENCE\" >/dev/null"
check "no paths page opens" bash -c "! xdotool search --onlyvisible --name '$ACAD_PATHS' >/dev/null"
check "no profile was created for it" bash -c "! wine reg query 'HKCU\\Software\\Autodesk\\AutoCAD\\R15.0' >/dev/null 2>&1"
echo "AutoCAD 2000 refused: $(e2e_elapsed "$t0") s"

# ---- AutoCAD LT 95 ----------------------------------------------------------------------------------
t0=$(date +%s.%N)
acad_choose_set "$main" ML-02ACAD_LT95
acad_accept_licence
paths=$(e2e_wait_window "$ACAD_PATHS" 10) || { fail "the paths page did not open for LT 95"; exit 1; }
sleep 1
got=$(e2e_edit_texts 'Percorsi AutoCAD')
check "three directory rows: the support folder's box is hidden (got '$got')" \
  test "$got" = "$inst_win|C:\\Velto\\Blocchi\\|$inst_win\\Support (hidden)|C:\\Velto\\|"
shot=$(e2e_window_shot "$paths" acad-paths-lt95)
# The family's folder moved up into the third row (label at 517, box at 542 design pixels): the
# fourth row's place (box at 601, 24 high) shows the background alone.
row4=$(convert "$shot" -crop 480x16+200+484 +repage -fx 'r > 0.97 && g > 0.97 && b > 0.97 ? 1 : 0' -format '%[fx:mean]' info:)
row3=$(convert "$shot" -crop 480x16+200+437 +repage -fx 'r > 0.97 && g > 0.97 && b > 0.97 ? 1 : 0' -format '%[fx:mean]' info:)
check "the third row holds an edit box (white: $row3) and the fourth none (white: $row4)" \
  bash -c "(( \$(echo '$row3 > 0.5' | bc -l) )) && (( \$(echo '$row4 < 0.2' | bc -l) ))"
acad_paths_next "$paths"
install=$(e2e_wait_window "$ACAD_INSTALL" 10) || { fail "Next did not open the menu installation for LT 95"; exit 1; }
instructions=$(acad_wait_instructions) || { fail "the instructions window did not open for LT 95"; exit 1; }
echo "AutoCAD LT 95, from the set to the instructions: $(e2e_elapsed "$t0") s"
acad_close_instructions "$instructions"
e2e_wait_gone "$ACAD_INSTRUCTIONS" 5 || fail "the instructions did not close"
sleep 0.3
acad_install_fine "$install"
check "Fine closes the installation window" e2e_wait_gone "$ACAD_INSTALL" 5

# The files, by section.
check "ACAD: VLACLT3.mnu in AutoCAD LT's folder" same "$set_dir/VLACLT3.mnu" "$inst/VLACLT3.mnu"
check "ACAD: VELTO.SET in its tabset folder" same "$set_dir/VELTO.SET" "$inst/tabset/VELTO.SET"
for f in velto1.mnu velto1.dcl vlstili.scr vlscala.scr vllayer.scr; do
  check "SUPPORT: $f in the support folder nobody was asked for" same "$set_dir/$f" "$inst/Support/$f"
done
for f in vlconfig.ini 'Leggimi Velto.txt' vlcodici.txt; do check "VELTO: $f" same "$set_dir/$f" "$velto/$f"; done
for f in picchetto.dxf caposaldo.dxf vertice.dxf albero.dxf; do check "BLOCKS: $f" same "$set_dir/$f" "$blocks/$f"; done
# The LT preparation: the earlier menu kept as .old, the compiled family menu removed.
check "aclt.dc1 is kept as aclt.old" same "$inst/aclt.dc1" "$inst/aclt.old"
check "the compiled velto1.mnr is removed" test ! -e "$inst/Support/velto1.mnr"
check "no vlold folder for AutoCAD LT" test ! -e "$inst/vlold"

# aclt.ini: read section by section; every other line kept.
ini_value() { # SECTION KEY
  acad_text "$inst/aclt.ini" | awk -v s="[$1]" -v k="$2" '
    /^\[/ { in_s = ($0 == s); next }
    in_s && index($0, k "=") == 1 { print substr($0, length(k) + 2); exit }'
}
got=$(ini_value 'Partial Menus' Group1)
check "Group1 loads the family's menu group (got '$got')" test "$got" = "ACLT $inst_win\\VLACLT3"
check "FileLocking is 0" test "$(ini_value General FileLocking)" = 0
check "NoStartUpDialog is the text 1" test "$(ini_value General NoStartUpDialog)" = 1
got=$(ini_value General Support)
check "Support ends with the blocks folder, without a closing ';' (got '$got')" test "$got" = "$inst_win\\SUPPORT;C:\\Velto\\Blocchi"
check "the other keys stay" test "$(ini_value General MaxHatch)" = 10000 -a "$(ini_value Recent File1)" = 'C:\Disegni\lotto.dwg'
check "no registry profile is written for LT 95" bash -c "! wine reg query 'HKCU\\Software\\Autodesk\\AutoCAD LT' >/dev/null 2>&1"
check "the main window is still there" acad_visible "$ACAD_MAIN"

e2e_click "$main" 784 14
check "the program ends with exit code 0" test "$(e2e_wait_exit "$APP_RC" 10)" = 0
