#!/usr/bin/env bash
# Installing the handheld product: the application manager's registration is read from the
# registry; without it the user is told to install ActiveSync, with an old one to update it, and
# with version 3 the manager is started on the product's setup description.
source "$(dirname "$0")/lib.sh"
e2e_setup handheld "$1" 1024x768
log="$E2E_WORK/standins.log"
export VELTO_STANDIN_LOG="Z:${log//\//\\}"
mgr_dir="$WINEPREFIX/drive_c/Program Files/Velto Test/ActiveSync"
mkdir -p "$mgr_dir"; cp "$BUILD/standins/CEAppMgr.exe" "$mgr_dir/"
mgr='C:\Program Files\Velto Test\ActiveSync\CEAppMgr.exe'
app_paths='HKLM\Software\Microsoft\Windows\CurrentVersion\App Paths\CEAppMgr.exe'
ce_services='HKLM\Software\Microsoft\Windows CE Services'
first='Per trasferire il programma su Pocket PC è|necessario installare ActiveSync 3.0 o superiore'
second='Per trasferire il programma su Pocket PC è necessario|aggiornare ActiveSync alla versione3.0 o superiore'

e2e_start
main=$(e2e_wait_window '^Velto OFFICE 1\.0$' 30) || { fail "the main window never appeared"; exit 1; }
sleep 0.5
palmare=$(( $(grep -n '^Item[0-9]*=Velto Palmare' "$CD/Inst.ini" | cut -d= -f1 | sed 's/.*Item//') - 1 ))
e2e_click "$main" 70 $((83 + 24 * palmare + 8)); sleep 0.5
e2e_shot handheld-product >/dev/null
install_ppc() { e2e_click "$main" 360 $((370 + 50 + 6)); }

# 1. No application manager registered: the first warning, then nothing.
install_ppc
text=$(e2e_dialog_text 'Installazione prodotti' 10)
check "no manager: the ActiveSync warning (got '$text')" test "$text" = "$first"
e2e_shot handheld-warning >/dev/null
e2e_key Return; sleep 1
check "no manager: no second message" bash -c "! xdotool search --onlyvisible --name '^Installazione prodotti\$' >/dev/null"
check "no manager: nothing started" test ! -e "$log"

# 2. Manager registered, version 2: the update warning, nothing started.
wine reg add "$app_paths" /ve /t REG_SZ /d "$mgr" /f >/dev/null 2>&1
wine reg add "$ce_services" /v MajorVersion /t REG_DWORD /d 2 /f >/dev/null 2>&1
install_ppc
text=$(e2e_dialog_text 'Installazione prodotti' 10)
check "version 2: the update warning (got '$text')" test "$text" = "$second"
e2e_key Return; sleep 1
check "version 2: nothing started" test ! -e "$log"

# 3. Version 3: the manager starts on the setup description, without a message.
wine reg add "$ce_services" /v MajorVersion /t REG_DWORD /d 3 /f >/dev/null 2>&1
install_ppc
for i in $(seq 1 100); do [ -s "$log" ] && break; sleep 0.1; done
setup_ini=$(grep -i '^ini=' <(sed -n '/^\[Velto Palmare\]/,/^\[/p' "$CD/Inst.ini") | cut -d= -f2 | tr -d '\r')
dir=$(grep -i '^dir=' <(sed -n '/^\[Velto Palmare\]/,/^\[/p' "$CD/Inst.ini") | cut -d= -f2 | tr -d '\r')
expected=$(printf 'CEAppMgr\t"%s" "D:\\%s\\%s"' "$mgr" "$dir" "$setup_ini")
check "version 3: the manager is started with the quoted setup file (got '$(cut -f1,2 "$log" 2>/dev/null)')" \
  test "$(cut -f1,2 "$log" 2>/dev/null)" = "$expected"
check "version 3: no message" bash -c "! xdotool search --onlyvisible --name '^Installazione prodotti\$' >/dev/null"
