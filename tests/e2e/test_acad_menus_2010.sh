#!/usr/bin/env bash
# The AutoCAD menus for AutoCAD 2010, as a user installs them from the CD into an AutoCAD that has
# been started once (its profile seeded in the registry): "Menù per AutoCAD®", the 2010 set, the
# licence, the paths page left as proposed, the installation, the instructions printed to a file
# printer. Then the same again, where the files already there raise the overwrite prompt; and last
# a support folder that does not exist, which stops the installation before it changes anything,
# and the user leaves the window. One program run throughout.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/acad_lib.sh"
e2e_setup acad_menus_2010 "$1" 1024x768
acad_prefix_paths
ps="$E2E_WORK/instructions.ps"
wine "$BUILD/e2e-tools/file_printer.exe" "$ps" >/dev/null 2>&1 || fail "the file printer could not be installed"
set_dir="$CD/M_ACAD/MA012ACAD_2010"

# ---- AutoCAD 2010, installed and started once -----------------------------------------------------
inst="$ACAD_PF/AutoCAD 2010"
inst_win="$ACAD_PF_WIN\\AutoCAD 2010"
sup="$ACAD_APPDATA/Autodesk/AutoCAD 2010/R18.0/ita/Support"
sup_win="$ACAD_APPDATA_WIN\\Autodesk\\AutoCAD 2010\\R18.0\\ita\\Support"
velto="$ACAD_C/Velto"
blocks="$ACAD_C/Velto/Blocchi"
mkdir -p "$inst" "$sup"
printf '***MENUGROUP=ACAD\r\n***POP1\r\n**FILE\r\nID_MnFile    [&File]\r\nID_New       [&Nuovo...\\tCtrl+N]^C^C_new\r\n' > "$sup/Acad.mnu"
printf '             [--]\r\nID_APP_EXIT  [E&sci]^C^C_quit\r\n***POP2\r\nID_MnEdit    [&Modifica]\r\n' >> "$sup/Acad.mnu"
cp "$sup/Acad.mnu" "$E2E_WORK/acad.mnu.original"
for f in Acad.dcl Acad.mnr Acad.mns Acad.mnc; do printf 'AutoCAD %s\r\n' "$f" > "$sup/$f"; done
printf 'menu di una versione precedente\r\n' > "$inst/vlmenu.old"
release='HKCU\Software\Autodesk\AutoCAD\R18.0'
profile="$release\\ACAD-8001:410\\Profiles\\<<Senza nome>>"
support_before="$sup_win;$inst_win\\support;C:\\Velto\\Blocchi2"
wine reg add "$release" /v CurVer /d 'ACAD-8001:410' /f >/dev/null 2>&1
wine reg add "$release\\ACAD-8001:410\\Profiles" /ve /d '<<Senza nome>>' /f >/dev/null 2>&1
wine reg add "$profile\\General" /v Support /d "$support_before" /f >/dev/null 2>&1
wine reg add "$profile\\General" /v NoStartUpDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
wine reg add "$profile\\General Configuration" /v menufile /d "$sup_win\\acad" /f >/dev/null 2>&1

reg_value() { # KEY NAME -> the value's data ("0x1" for a DWORD); fails when it is missing
  local out
  out=$(wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r') || return 1
  printf '%s\n' "$out" | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
reg_type() { wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *\(REG_[A-Z_]*\).*/\1/p"; }
same() { cmp -s "$1" "$2"; }
count_in() { grep -c "$1" "$2" || true; }

# ---- First installation -------------------------------------------------------------------------------
e2e_start
main=$(e2e_wait_window "$ACAD_MAIN" 30) || { fail "the main window never appeared"; exit 1; }
sleep 1
t0=$(date +%s.%N)
acad_open_list "$main"
e2e_window_shot "$main" acad-menu-sets >/dev/null
acad_choose_set "$main" MA012ACAD_2010
acad_accept_licence
paths=$(e2e_wait_window "$ACAD_PATHS" 10) || { fail "the licence page's Next did not open the paths page"; exit 1; }
check "the licence page closes" e2e_wait_gone "$ACAD_LICENCE" 5
sleep 1
got=$(e2e_edit_texts 'Percorsi AutoCAD')
check "the paths page proposes AutoCAD's folders with %prg% and %apd% expanded, and the family's (got '$got')" \
  test "$got" = "$inst_win|C:\\Velto\\Blocchi\\|$sup_win|C:\\Velto\\|"
e2e_window_shot "$paths" acad-paths >/dev/null
acad_paths_next "$paths"
install=$(e2e_wait_window "$ACAD_INSTALL" 10) || { fail "Next did not open the menu installation"; exit 1; }
check "the paths page closes" e2e_wait_gone "$ACAD_PATHS" 5
instructions=$(acad_wait_instructions) || { fail "the instructions window did not open"; exit 1; }
echo "first installation, from the list to the instructions: $(e2e_elapsed "$t0") s"
check "no overwrite prompt on a first installation" bash -c "! xdotool search --onlyvisible --name '$ACAD_PROMPT' >/dev/null"
e2e_window_shot "$instructions" acad-instructions >/dev/null

# The instructions, printed: the print dialog takes Return; the 22 lines come back in order.
cat > "$E2E_WORK/expected.txt" <<'TEXT'
Passaggi da eseguire per caricare e scaricare i menù di Velto per 
AutoCAD

1- Aprire AutoCAD
2- Nella riga di comando, digitare '_menuload' oppure '_carmenu' e
    confermare con il tasto 'invio'
3- AutoCAD attiva la finestra di dialogo da utilizzare per caricare/scaricare 
i
    menù
4- Nella parte superiore della schermata che è apparsa, selezionare il 
menù
    correntemente attivo e premere il tasto 'Scarica' al suo lato
5- Nella parte inferiore della schermata, premere il tasto 'sfoglia' e 
    selezionare
    il menù Velto installato in precedenza
6- Dopo aver selezionato il menù di Velto e premuto il tasto 'Apri' per 
    importarlo,
    premere il tasto 'Carica' per caricarlo definitivamente in AutoCAD.

I passaggi per ripristinare i menù originarii di AutoCAD, sono analoghi a 
quelli
appena descritti.
TEXT
acad_print "$instructions"
e2e_wait_window '^Print$|^Stampa$' 10 >/dev/null || fail "the print dialog did not open"
sleep 0.5; e2e_key Return
for i in $(seq 1 100); do grep -q '%%EOF' "$ps" 2>/dev/null && break; sleep 0.1; done
awk -f "$E2E_HERE/ps_text.awk" "$ps" > "$E2E_WORK/printed.txt" 2>/dev/null
check "the expected instructions have 22 lines" test "$(wc -l < "$E2E_WORK/expected.txt")" = 22
check "all 22 lines are printed, in order ($(diff "$E2E_WORK/expected.txt" "$E2E_WORK/printed.txt" | head -3 | tr '\n' ' '))" \
  cmp -s "$E2E_WORK/expected.txt" "$E2E_WORK/printed.txt"
check "the instructions stay open after printing" acad_visible "$ACAD_INSTRUCTIONS"
acad_close_instructions "$instructions"
check "Chiudi closes the instructions" e2e_wait_gone "$ACAD_INSTRUCTIONS" 5
sleep 0.3
e2e_window_shot "$install" acad-install-done >/dev/null
acad_install_fine "$install"
check "Fine closes the installation window" e2e_wait_gone "$ACAD_INSTALL" 5

# The four folders.
for f in velto1.mnu velto1.dcl velto1.mnl vlutil.lsp acaddoc.lsp; do
  check "SUPPORT: $f copied into AutoCAD's support folder" same "$set_dir/$f" "$sup/$f"
done
for f in vlconfig.ini 'Leggimi Velto.txt' vlcodici.txt; do
  check "VELTO: $f copied into C:\\Velto" same "$set_dir/$f" "$velto/$f"
done
for f in picchetto.dxf caposaldo.dxf vertice.dxf albero.dxf; do
  check "BLOCKS: $f copied into C:\\Velto\\Blocchi" same "$set_dir/$f" "$blocks/$f"
done
check "ACAD: VELTO.SET goes into the tabset folder of AutoCAD's folder" same "$set_dir/VELTO.SET" "$inst/tabset/VELTO.SET"
check "ACAD: the entry of mode -1 deletes vlmenu.old" test ! -e "$inst/vlmenu.old"
# AutoCAD's own menu: first copies kept, compiled menus removed, the switch to the family's menu added.
for f in Acad.mnu Acad.dcl Acad.mnr Acad.mns Acad.mnc; do
  check "vlold keeps the first copy of $f" test -f "$inst/vlold/$f"
done
check "vlold holds Acad.mnu as it was" same "$E2E_WORK/acad.mnu.original" "$inst/vlold/Acad.mnu"
for f in Acad.mnr Acad.mns Acad.mnc; do check "the compiled menu $f is removed" test ! -e "$sup/$f"; done
check "Acad.dcl stays" test -f "$sup/Acad.dcl"
acad_text "$sup/Acad.mnu" > "$E2E_WORK/acad.mnu.txt"
switch='[CAMBIA MENU VELTO](SETVAR"CMDECHO"0)(COMMAND"_MENU""VELTO1")(SETVAR"CMDECHO"1)(PRINC)'
check "Acad.mnu: the menu switch and a separator stand before ID_APP_EXIT ($(grep -n -B2 'ID_APP_EXIT' "$E2E_WORK/acad.mnu.txt" | tr '\n' ' '))" \
  test "$(grep -B2 'ID_APP_EXIT' "$E2E_WORK/acad.mnu.txt" | head -2 | tr '\n' '|')" = "$switch|             [--]|"
check "Acad.mnu keeps CR LF line ends" test "$(grep -c $'\r$' "$sup/Acad.mnu")" = "$(wc -l < "$sup/Acad.mnu")"
# The profile.
support_after="$support_before;C:\\Velto\\Blocchi;"
got=$(reg_value "$profile\\General" Support)
check "Support: C:\\Velto\\Blocchi appended although a sibling C:\\Velto\\Blocchi2 is there (got '$got')" \
  test "$got" = "$support_after"
check "NoStartUpDialog is a DWORD" test "$(reg_type "$profile\\General" NoStartUpDialog)" = REG_DWORD
check "NoStartUpDialog is 1" test "$(reg_value "$profile\\General" NoStartUpDialog)" = 0x1
got=$(reg_value "$profile\\General Configuration" menufile)
check "menufile names the family's menu in the support folder (got '$got')" test "$got" = "$sup_win\\velto1"

# ---- Second installation: the files already there are asked about ----------------------------------
printf '; acaddoc.lsp modificato dall utente\r\n' > "$sup/acaddoc.lsp"
printf '[Velto]\r\nScala=500\r\n' > "$velto/vlconfig.ini"
printf 'blocco vertice modificato\r\n' > "$blocks/vertice.dxf"
cp "$blocks/vertice.dxf" "$E2E_WORK/vertice.user"
t0=$(date +%s.%N)
acad_open_list "$main"
acad_choose_set "$main" MA012ACAD_2010
acad_accept_licence
paths=$(e2e_wait_window "$ACAD_PATHS" 10) || { fail "the paths page did not open the second time"; exit 1; }
sleep 1
acad_paths_next "$paths"
install=$(e2e_wait_window "$ACAD_INSTALL" 10) || { fail "the menu installation did not open the second time"; exit 1; }
prompt=$(e2e_wait_window "$ACAD_PROMPT" 20) || fail "the overwrite prompt did not open on the second installation"
if [ -n "$prompt" ]; then
  sleep 1
  e2e_window_shot "$prompt" acad-overwrite-prompt >/dev/null
  acad_prompt_forward "$prompt"
  check "the prompt's forward button closes it" e2e_wait_gone "$ACAD_PROMPT" 5
fi
instructions=$(acad_wait_instructions) || { fail "the instructions window did not open the second time"; exit 1; }
echo "second installation, with the prompt: $(e2e_elapsed "$t0") s"
acad_close_instructions "$instructions"
e2e_wait_gone "$ACAD_INSTRUCTIONS" 5 || fail "the instructions did not close"
sleep 0.3
# The installation window is in front again once the prompt and the instructions are gone.
acad_install_fine "$install"
check "Fine closes the installation window (second)" e2e_wait_gone "$ACAD_INSTALL" 5

# The prompt's defaults: acaddoc.lsp and vlconfig.ini unticked (kept), vertice.dxf ticked (backed up, replaced).
check "acaddoc.lsp, not ticked, is kept as the user changed it" grep -q 'modificato dall utente' "$sup/acaddoc.lsp"
check "and has no backup" test ! -e "$sup/acaddoc.lsp.OLD"
check "vlconfig.ini, not ticked, is kept" grep -q 'Scala=500' "$velto/vlconfig.ini"
check "vertice.dxf, ticked, is replaced" same "$set_dir/vertice.dxf" "$blocks/vertice.dxf"
check "after a backup of the user's copy" same "$E2E_WORK/vertice.user" "$blocks/vertice.dxf.OLD"
check "velto1.mnl (mode 3) is backed up before it is replaced" same "$set_dir/velto1.mnl" "$sup/velto1.mnl.OLD"
acad_text "$sup/Acad.mnu" > "$E2E_WORK/acad.mnu.txt"
check "Acad.mnu holds the menu switch once ($(count_in 'CAMBIA MENU VELTO' "$E2E_WORK/acad.mnu.txt") times)" \
  test "$(count_in 'CAMBIA MENU VELTO' "$E2E_WORK/acad.mnu.txt")" = 1
check "vlold still holds the menu of before the first installation" same "$E2E_WORK/acad.mnu.original" "$inst/vlold/Acad.mnu"
got=$(reg_value "$profile\\General" Support)
check "Support: the blocks folder is not appended a second time (got '$got')" test "$got" = "$support_after"
check "menufile is the same" test "$(reg_value "$profile\\General Configuration" menufile)" = "$sup_win\\velto1"

# ---- A support folder that does not exist -----------------------------------------------------------
acad_snapshot "$inst" "$sup" "$velto" > "$E2E_WORK/before.md5"
acad_open_list "$main"
acad_choose_set "$main" MA012ACAD_2010
acad_accept_licence
paths=$(e2e_wait_window "$ACAD_PATHS" 10) || { fail "the paths page did not open the third time"; exit 1; }
sleep 1
e2e_click "$paths" 437 443            # the support folder's edit box
e2e_key End shift+Home
xdotool type --delay 20 'C:\AutoCAD 2010\Supporto'
got=$(e2e_edit_texts 'Percorsi AutoCAD')
check "the support folder typed by the user is in its box (got '$got')" \
  test "$got" = "$inst_win|C:\\Velto\\Blocchi\\|C:\\AutoCAD 2010\\Supporto|C:\\Velto\\|"
acad_paths_next "$paths"
install=$(e2e_wait_window "$ACAD_INSTALL" 10) || { fail "the menu installation did not open the third time"; exit 1; }
text=$(e2e_dialog_text 'ATTENZIONE' 15)
check "the support folder is refused (got '$text')" test "$text" = \
  "Directory C:\\AutoCAD 2010\\Supporto non valida.|La directory deve essere quella dei file di supporto di AutoCAD|Selezionare la directory corretta e riprovare"
e2e_shot acad-support-missing-warning >/dev/null
convert "$SHOTS/acad-support-missing-warning.png" -crop 800x600+112+84 +repage "$SHOTS/acad-support-missing-warning.png"
e2e_key Return
check "the warning closes" e2e_wait_gone '^ATTENZIONE$' 5
sleep 0.5
e2e_window_shot "$install" acad-support-missing >/dev/null
check "no instructions for menus that were not installed" bash -c "! xdotool search --onlyvisible --name '$ACAD_INSTRUCTIONS' >/dev/null"
acad_install_fine "$install"
check "Fine leaves the stopped installation" e2e_wait_gone "$ACAD_INSTALL" 5
acad_snapshot "$inst" "$sup" "$velto" > "$E2E_WORK/after.md5"
check "nothing in AutoCAD's or the family's folders changed ($(diff "$E2E_WORK/before.md5" "$E2E_WORK/after.md5" | head -2 | tr '\n' ' '))" \
  cmp -s "$E2E_WORK/before.md5" "$E2E_WORK/after.md5"
check "the wrong support folder is not created" test ! -e "$ACAD_C/AutoCAD 2010/Supporto"
check "the profile is untouched" test "$(reg_value "$profile\\General" Support)" = "$support_after"
check "the main window is still there" acad_visible "$ACAD_MAIN"

# The program ends from its main window.
e2e_click "$main" 784 14
check "the program ends with exit code 0" test "$(e2e_wait_exit "$APP_RC" 10)" = 0
