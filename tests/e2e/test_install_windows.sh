#!/usr/bin/env bash
# The installation window and the overwrite prompt, opened by a test program on a filled
# installation state (tests/e2e/windows/install_window.cpp, copied to the medium's root beside
# Setup.exe) and driven as a user would:
#   1. a new installation of Velto Topografia from a slow medium: the progress while it copies, the
#      window answering another program's WM_NULL between its copies and taking no clicks meanwhile, the
#      font question, the completed display, Fine;
#   2. an update of it: the overwrite prompt with the defaults, "Deseleziona tutto", one row ticked
#      by hand, Avanti; only that file is backed up and replaced;
#   3. an installation on a drive that does not exist: the stopped display says why, and Fine
#      leaves all the same.
source "$(dirname "$0")/lib.sh"
e2e_setup install_windows "$1" 1024x768
cp "$BUILD/e2e-tools/install_window.exe" "$CD/"
C="$WINEPREFIX/drive_c"
prog='C:\Velto\Topografia'
data='C:\Velto\Topografia\Dati'
installation_title='^Installazione$'
prompt_title='^Avviso$'

# The windows are centred: the installation window, designed at 120 pixels per inch, shows at
# 492 x 394; the prompt, designed at 96, at 500 x 400. Client coordinates as shown:
fine_button() { e2e_click "$1" 427 371; }
prompt_row() { e2e_click "$1" 20 $((104 + 15 * $2)); }    # the tick box of row N (from 0)
deselect_all() { e2e_click "$1" 40 380; }
forward_button() { e2e_click "$1" 439 377; }
shot_window() { # WID NAME: the window cut out of the screen, for the README
  local x y w h
  read -r x y w h < <(e2e_geometry "$1")
  convert "$(e2e_shot "$2-screen")" -crop "${w}x${h}+${x}+${y}" +repage "$SHOTS/$2.png"
  rm -f "$SHOTS/$2-screen.png"
}
font_question_no() {
  local text
  text=$(e2e_dialog_text 'Messaggio Installazione' 15)
  check "the font compatibility question is asked (got '${text:0:60}')" \
    test "${text:0:58}" = "Impostare la compatibilita' con i font di AutoCAD?|(Consig"
  e2e_key n
}

# ---- 1. A new installation from a slow medium --------------------------------------------------------
e2e_launch RUN RUN_RC 'D:\install_window.exe' 'Velto Topografia' 1 "$prog" "$data" slow=100
w=$(e2e_wait_window "$installation_title" 20) || { fail "the installation window did not open"; exit 1; }
check "the installation window is centred at its scaled size" test "$(e2e_geometry "$w")" = "266 187 492 394"
sleep 1   # faded in, copying
e2e_launch NULL_PID NULL_RC "$BUILD/e2e-tools/send_null.exe" Installazione 1.2 "Z:${E2E_WORK//\//\\}\\null.txt"
sleep 0.4
shot_window "$w" install-progress
# A press on the title and a click on Fine while it copies: neither drags nor closes the window.
xdotool mousemove --window "$w" 60 15 mousedown 1 mousemove --window "$w" 160 115 mouseup 1
fine_button "$w"
e2e_wait_exit "$NULL_RC" 10 >/dev/null
read -r answers slowest timeouts enabled < "$E2E_WORK/null.txt"
# A window that let no message through until the end would answer once, late; the slowest answer is
# a figure for the README (goal 200 ms), not a check: it depends on the machine's load.
check "another program's WM_NULL is answered while the files are copied ($answers answers, slowest $slowest ms)" \
  test "$answers" -ge 5 -a "$timeouts" = 0
check "the window takes no input while it copies" test "$enabled" = 0
check "the press on the title did not drag the window" test "$(e2e_geometry "$w")" = "266 187 492 394"
font_question_no
sleep 0.7
visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
check "the window is still open after the clicks made while it copied" visible "$installation_title"
shot_window "$w" install-done
fine_button "$w"
check "Fine closes the window: the installation completed (exit code 0)" test "$(e2e_wait_exit "$RUN_RC" 10)" = 0
check "the program is installed" test -f "$C/Velto/Topografia/VTopo.exe" -a -d "$C/Velto/Topografia/Dati"

# ---- 2. An update: the overwrite prompt ---------------------------------------------------------------
e2e_launch RUN RUN_RC 'D:\install_window.exe' 'Velto Topografia' 2 "$prog" "$data"
p=$(e2e_wait_window "$prompt_title" 20) || { fail "the overwrite prompt did not open"; exit 1; }
sleep 0.8
check "the prompt is centred" test "$(e2e_geometry "$p")" = "262 184 500 400"
shot_window "$p" overwrite-prompt
deselect_all "$p"; sleep 0.2
prompt_row "$p" 1; sleep 0.2           # "Sostituire il driver Topcon con quello nuovo?"
forward_button "$p"
check "Avanti closes the prompt" e2e_wait_gone "$prompt_title" 5
font_question_no
sleep 0.7
w=$(e2e_wait_window "$installation_title" 5)
fine_button "$w"
check "the update completed (exit code 0)" test "$(e2e_wait_exit "$RUN_RC" 10)" = 0
check "the ticked file was backed up and replaced" test -f "$C/Velto/Topografia/Drv/Topcon.drv.OLD"
check "the unticked settings file was left alone" test ! -e "$C/Velto/Topografia/Topografia.ini.OLD"
check "the unticked font was left alone" test ! -e "$C/Velto/Topografia/Tipi/Txt.fnt.OLD"
check "a file without a question was backed up as its mode says" test -f "$C/Velto/Topografia/Drv/Leica.drv.OLD"

# ---- 3. A stop: the program folder cannot be created --------------------------------------------------
e2e_launch RUN RUN_RC 'D:\install_window.exe' 'Velto Topografia' 1 'Q:\Velto\Topografia' 'Q:\Velto\Topografia\Dati'
w=$(e2e_wait_window "$installation_title" 20) || { fail "the installation window did not open (stop)"; exit 1; }
text=$(e2e_dialog_text 'Installazione prodotti' 10)
stop_explained() { [[ "$text" == 'Impossibile creare la cartella Q:\'* && "$text" == *'nessun file è stato modificato'* ]]; }
check "the stop is explained (got '$text')" stop_explained
e2e_key Return; sleep 0.5
shot_window "$w" install-stopped
fine_button "$w"
check "Fine leaves a stopped installation (exit code 2)" test "$(e2e_wait_exit "$RUN_RC" 10)" = 2
