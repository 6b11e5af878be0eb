#!/usr/bin/env bash
# The shipped Setup.exe started from damaged media (made by make_damaged_media.sh), one prefix for
# all of them, D: pointed at each medium in turn and only the program restarted. For each medium:
# the program never crashes (no unhandled exception, exit code 0), every message it shows is a
# non-empty Italian text, and it reaches its main window or stops with a message; on the media that
# damage the installation of Velto Topografia the installation is run through to its end, and the
# files the user had in the target folder are still there afterwards.
source "$(dirname "$0")/lib.sh"
e2e_setup damaged_media "$1" 1024x768
MEDIA="$E2E_WORK/media"
mapfile -t media < <(bash "$E2E_HERE/make_damaged_media.sh" "$BUILD/medium" "$MEDIA")
C="$WINEPREFIX/drive_c"
main_title='^Velto OFFICE'
licence_title="^Licenza d'uso\$"
destination_title='^Directory$'
installation_title='^Installazione$'
REPORT="$E2E_WORK/report.txt"
: > "$REPORT"

visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
any_dialog() { # prints "caption|text" of a visible message box, in UTF-8
  local out="$E2E_WORK/dialog.txt"
  rm -f "$out"
  wine "$BUILD/e2e-tools/read_dialog.exe" '*' "Z:${out//\//\\}" >/dev/null 2>&1 || return 1
  iconv -f CP1252 -t UTF-8 "$out" | tr '\r\n' '||' | sed 's/||*/|/g'
}
italian() { # a message that is not empty and reads as the program's own Italian
  local t=${1#*|}
  [ -n "${t//|/}" ] && ! grep -qiE '\b(error|failed|cannot|unable|exception|not found|access denied|the )\b|std::|bad_alloc' <<<"$t"
}
MESSAGES=()
said() { local all="${MESSAGES[*]}"; [[ $all == *"$1"* ]]; }
# Answers every message box shown within SECONDS (Return: its default button), recording the texts,
# until the window matching REGEX is visible and no box came for a second, or the program ended.
collect() { # REGEX SECONDS
  local re=$1 limit=$2 start quiet=0 d
  start=$(date +%s)
  while (( $(date +%s) - start < limit )); do
    [ -s "$rc" ] && return 0
    if d=$(any_dialog); then
      MESSAGES+=("$d"); e2e_key Return; sleep 0.3; quiet=0; continue
    fi
    if visible '^Avviso$'; then  # the overwrite prompt: Avanti with the ticks as they are
      e2e_click "$(e2e_wait_window '^Avviso$' 1)" 439 377; sleep 0.5; quiet=0; continue
    fi
    if [ -n "$re" ] && visible "$re"; then quiet=$((quiet + 1)); (( quiet >= 3 )) && return 0; fi
    sleep 0.3
  done
}
start_medium() { # NAME
  ln -sfn "$MEDIA/$1" "$WINEPREFIX/dosdevices/d:"
  CD="$MEDIA/$1"
  err="$E2E_WORK/$1.stderr"; rc="$E2E_WORK/$1.rc"; rm -f "$rc"
  ( cd "$CD" && wine 'D:\Setup.exe' 2> "$err"; echo $? > "$rc" ) &
  MESSAGES=(); STOPPED=0
}
finish_medium() { # NAME: ends the program from its main window and checks the run
  local name=$1 main code m
  if [ ! -s "$rc" ] && main=$(e2e_wait_window "$main_title" 2); then
    e2e_click "$main" 784 14
  fi
  code=$(e2e_wait_exit "$rc" 15)
  if [ "$code" = timeout ]; then
    wine taskkill /f /im Setup.exe >/dev/null 2>&1; sleep 1
  fi
  # 1 only when a message stopped the program before its main window.
  check "$name: the program ends with exit code 0 (got $code)" \
    bash -c "[ '$code' = 0 ] || { [ '$code' = 1 ] && [ '$STOPPED' = 1 ]; }"
  check "$name: no unhandled exception" bash -c "! grep -qi 'Unhandled exception\|backtrace' '$err'"
  for m in "${MESSAGES[@]}"; do check "$name: an Italian message ('$m')" italian "$m"; done
  printf '%s\t%s\t%s\n' "$name" "$code" "$(IFS=' // '; echo "${MESSAGES[*]:-(nessun messaggio)}")" >> "$REPORT"
}
product0_install() { # clicks Velto Topografia and Installa; goes through to the installation's end
  local main licence destination w
  main=$(e2e_wait_window "$main_title" 5) || return 1
  sleep 0.5
  e2e_click "$main" 70 $((83 + 8)); sleep 0.4
  e2e_click "$main" 360 $((370 + 81 + 6))
  collect "$licence_title" 10
  licence=$(e2e_wait_window "$licence_title" 3) || return 0
  sleep 0.8; e2e_click "$licence" 205 493; sleep 0.2; e2e_click "$licence" 724 576
  collect "$destination_title" 10
  destination=$(e2e_wait_window "$destination_title" 3) || return 0
  sleep 1.5; e2e_click "$destination" 724 576
  collect "$installation_title" 10
  w=$(e2e_wait_window "$installation_title" 3) || return 0
  collect "" 6
  e2e_click "$w" 427 371
  e2e_wait_gone "$installation_title" 5 || { e2e_key Escape; sleep 0.5; }
  collect "$main_title" 5
}

# The user's own files in the target folder, which no medium may cost them.
T="$C/Velto/Topografia"
mkdir -p "$T/Dati"
printf 'il lavoro di anni' > "$T/Dati/Lavoro.dat"
printf 'appunti' > "$T/Appunti.txt"

# The work data lives on in the data folder or, after a new installation over it, in "Dati_old<n>".
user_files() {
  local f
  [ "$(cat "$T/Appunti.txt" 2>/dev/null)" = appunti ] || return 1
  for f in "$T/Dati/Lavoro.dat" "$T"/Dati_old*/Lavoro.dat; do
    [ "$(cat "$f" 2>/dev/null)" = 'il lavoro di anni' ] && return 0
  done
  return 1
}

# The faults of the target, set before and taken away after the run of their medium.
before() {
  case $1 in
    target-readonly) chmod a-w "$T/VTopo.exe" ;;
    target-held)
      rm -f "$E2E_WORK/release"
      e2e_launch HOLD_PID HOLD_RC "$BUILD/e2e-tools/hold_file.exe" 'C:\Velto\Topografia\VTopo.exe' "Z:${E2E_WORK//\//\\}\\release"
      sleep 1 ;;
    volume-full)  # the target folder on a small volume filled to the last block
      rm -rf "$E2E_WORK/t-copy"; cp -a "$T" "$E2E_WORK/t-copy"
      local kb=$(( $(du -sk "$T" | cut -f1) + 256 ))
      if mount -t tmpfs -o size=${kb}k tmpfs "$T" 2>/dev/null; then
        cp -a "$E2E_WORK/t-copy/." "$T/"
        dd if=/dev/zero of="$T/Riempitivo.bin" bs=4k 2>/dev/null || true
        FULL_MOUNTED=1
      else
        echo "note: no tmpfs can be mounted here; the full volume is covered by the fault sweep of the native unit tests"
      fi ;;
  esac
}
after() {
  case $1 in
    target-readonly)
      check "$1: the read-only file is still there" test -s "$T/VTopo.exe"
      chmod u+w "$T/VTopo.exe" ;;
    target-held)
      touch "$E2E_WORK/release"
      check "$1: the program holding the file had it (exit code $(e2e_wait_exit "$HOLD_RC" 10))" test "$(cat "$HOLD_RC")" = 0
      check "$1: the held file is still there" test -s "$T/VTopo.exe" ;;
    volume-full)
      if [ "${FULL_MOUNTED:-0}" = 1 ]; then
        check "$1: the files on the full volume are still there" test -s "$T/VTopo.exe" -a -f "$T/Riempitivo.bin"
        user_files || fail "$1: the user's files are lost on the full volume"
        rm -rf "$E2E_WORK/t-full"; mkdir -p "$E2E_WORK/t-full"
        cp -a "$T/." "$E2E_WORK/t-full/"
        umount "$T"; FULL_MOUNTED=0
        rm -f "$E2E_WORK/t-full/Riempitivo.bin"
        cp -a "$E2E_WORK/t-full/." "$T/"
      fi ;;
  esac
}
trap 'if [ "${FULL_MOUNTED:-0}" = 1 ]; then umount "$T"; fi; e2e_cleanup' EXIT

for name in "${media[@]}"; do
  before "$name"
  start_medium "$name"
  case $name in
    bmp-inst-*|lst-*|mode-*|question-*|dir-count-*|max-count-*|source-*|target-*|volume-*)
      collect "$main_title" 15
      product0_install ;;
    *)
      collect "$main_title" 15 ;;
  esac
  if [ -s "$rc" ] && (( ${#MESSAGES[@]} > 0 )); then STOPPED=1; fi
  check "$name: the main window was shown or a message stopped the program" \
    bash -c "[ $STOPPED = 1 ] || xdotool search --onlyvisible --name '$main_title' >/dev/null"
  finish_medium "$name"
  case $name in  # the reasons a user can act on, rather than "not found" or "unexpected error"
    target-held) check "$name: the message says the file is in use" said 'in uso da un altro programma' ;;
    source-long-path) check "$name: the message says the path is too long" said 'lunghezza massima di 259 caratteri' ;;
  esac
  after "$name"
  check "$name: the user's files are still there" user_files
done
echo "== damaged media: medium, exit code, messages"
cat "$REPORT"
