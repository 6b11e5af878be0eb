# Sourced by the end-to-end tests: the shipped Setup.exe, at the root of a copy of the sample medium,
# mapped as CD-ROM drive D: in a fresh Wine prefix, on a private virtual screen, driven with xdotool.
#   e2e_setup NAME BUILD_DIR [WIDTHxHEIGHT]   fresh prefix, medium copy, drive D:, screen
#   e2e_start                                  starts D:\Setup.exe in the background (APP_PID, APP_RC)
#   e2e_launch PIDVAR RCVAR PROGRAM ARGS...    starts any Windows program the same way
#   e2e_wait_window REGEX [SECONDS]            prints the id of a visible window whose title matches
#   e2e_click WID X Y                          left click at client coordinates of a window
#   e2e_key KEY...                             keys to the focused window
#   e2e_shot NAME                              PNG of the whole screen into BUILD_DIR/screenshots/
#   e2e_window_shot WID NAME                   PNG of one window, cut out of the screen
#   e2e_edit_texts TITLE                       the edit boxes of a window, "|"-separated, in UTF-8
#   e2e_wait_exit RCFILE [SECONDS]             waits for a program started so, prints its exit code
#   fail MSG / check TEXT COND...              assertions; the test's exit code reports them
set -uo pipefail
E2E_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_REPO=$(cd "$E2E_HERE/../.." && pwd)
source "$E2E_REPO/scripts/wine-env.sh"
source "$E2E_REPO/scripts/xvfb.sh"
E2E_FAILED=0
E2E_CHECKS=0

fail() { echo "FAIL: $*" >&2; E2E_FAILED=$((E2E_FAILED + 1)); }
check() { # check "description" command args...
  local what=$1; shift
  E2E_CHECKS=$((E2E_CHECKS + 1))
  if "$@"; then echo "ok: $what"; else fail "$what"; fi
}

e2e_setup() {
  E2E_NAME=$1 BUILD=$2
  local size=${3:-1024x768}
  E2E_WORK="$BUILD/e2e/$E2E_NAME"
  SHOTS="$BUILD/screenshots"
  mkdir -p "$SHOTS"
  rm -rf "$E2E_WORK"; mkdir -p "$E2E_WORK"
  wine_template "$BUILD/wine"
  wine_fresh "$BUILD/wine" "$E2E_WORK/wine"
  wine_env "$E2E_WORK/wine"
  CD="$E2E_WORK/cd"
  cp -a "$BUILD/medium" "$CD"
  wine_map_drive d "$CD" cdrom
  xvfb_start "$size" || exit 1
  trap e2e_cleanup EXIT
  wineserver -p >/dev/null 2>&1 || true
}

e2e_cleanup() {
  local rc=$?
  wineserver -k >/dev/null 2>&1 || true
  xvfb_stop
  if (( E2E_FAILED > 0 )); then echo "$E2E_NAME: $E2E_FAILED of $E2E_CHECKS checks failed"; exit 1; fi
  if (( E2E_CHECKS == 0 )); then echo "$E2E_NAME: no check ran"; exit 1; fi
  echo "$E2E_NAME: $E2E_CHECKS checks passed"
  exit $rc
}

# Starts D:\Setup.exe; its exit code lands in the file named by APP_RC (see e2e_wait_exit).
e2e_start() {
  e2e_launch APP_PID APP_RC 'D:\Setup.exe'
  APP_START=$(date +%s.%N)
}

e2e_launch() { # PIDVAR RCVAR PROGRAM ARGS...: runs a Windows program from the medium's root
  local pidvar=$1 rcvar=$2; shift 2
  local rcfile; rcfile=$(mktemp "$E2E_WORK/rc.XXXXXX")
  rm -f "$rcfile"
  ( cd "$CD" && wine "$@"; echo $? > "$rcfile" ) &
  printf -v "$pidvar" %s $!
  printf -v "$rcvar" %s "$rcfile"
}

e2e_elapsed() { echo "$(date +%s.%N) - ${1:-$APP_START}" | bc -l; }

e2e_wait_window() { # REGEX [SECONDS]
  local re=$1 limit=${2:-20} t=0 id
  while (( $(echo "$t < $limit" | bc -l) )); do
    id=$(xdotool search --onlyvisible --name "$re" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05; t=$(echo "$t + 0.05" | bc -l)
  done
  return 1
}

e2e_wait_gone() { # REGEX [SECONDS]
  local re=$1 limit=${2:-20} t=0
  while (( $(echo "$t < $limit" | bc -l) )); do
    xdotool search --onlyvisible --name "$re" >/dev/null 2>&1 || return 0
    sleep 0.05; t=$(echo "$t + 0.05" | bc -l)
  done
  return 1
}

e2e_geometry() { # WID -> "X Y W H"
  local g
  g=$(xdotool getwindowgeometry --shell "$1") || return 1
  eval "$g"
  echo "$X $Y $WIDTH $HEIGHT"
}

e2e_click() { xdotool mousemove --window "$1" "$2" "$3" sleep 0.1 click 1; }
e2e_move() { xdotool mousemove --window "$1" "$2" "$3"; }
e2e_key() { xdotool key --delay 50 "$@"; }

# import, not xwd: xwd shows a layered window that overlaps another one as black.
e2e_shot() { import -window root "$SHOTS/$1.png"; echo "$SHOTS/$1.png"; }

e2e_window_shot() { # WID NAME -> the PNG of the window as it shows on the screen
  local x y w h
  read -r x y w h < <(e2e_geometry "$1")
  convert "$(e2e_shot "$2-screen")" -crop "${w}x${h}+${x}+${y}" +repage "$SHOTS/$2.png"
  rm -f "$SHOTS/$2-screen.png"
  echo "$SHOTS/$2.png"
}

# The single-line edit boxes of the visible window with the given title, in their order, each
# followed by "|" (" (hidden)|" for one that is not shown); fails when no such window is there.
e2e_edit_texts() { # TITLE
  local out="$E2E_WORK/fields.txt"
  rm -f "$out"
  wine "$BUILD/e2e-tools/window_texts.exe" "$1" "Z:${out//\//\\}" >/dev/null 2>&1 || return 1
  iconv -f CP1252 -t UTF-8 "$out" | tr '\n' '|'
}

e2e_pixel() { # PNG X Y -> "r,g,b"
  convert "$1" -format '%[fx:int(255*p{'"$2,$3"'}.r)],%[fx:int(255*p{'"$2,$3"'}.g)],%[fx:int(255*p{'"$2,$3"'}.b)]' info:
}

e2e_wait_exit() { # RCFILE [SECONDS] -> the program's exit code ("timeout" when still running)
  local rcfile=$1 limit=${2:-20} t=0
  while [ ! -s "$rcfile" ]; do
    if (( $(echo "$t >= $limit" | bc -l) )); then echo timeout; return 1; fi
    sleep 0.05; t=$(echo "$t + 0.05" | bc -l)
  done
  cat "$rcfile"
}

# The text of the visible message box with the given caption, in UTF-8 with line ends as "|"
# (waits for the box up to SECONDS; prints nothing and fails when none is shown).
e2e_dialog_text() { # CAPTION [SECONDS]
  local caption=$1 limit=${2:-10} t=0 out="$E2E_WORK/dialog.txt"
  while (( $(echo "$t < $limit" | bc -l) )); do
    rm -f "$out"
    if wine "$BUILD/e2e-tools/read_dialog.exe" "$caption" "Z:${out//\//\\}" >/dev/null 2>&1; then
      iconv -f CP1252 -t UTF-8 "$out" | tr '\r\n' '||' | sed 's/||*/|/g'
      return 0
    fi
    sleep 0.2; t=$(echo "$t + 0.2" | bc -l)
  done
  return 1
}
