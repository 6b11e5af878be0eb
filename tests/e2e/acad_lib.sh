# Sourced after lib.sh by the end-to-end tests of the AutoCAD menu installation: where the menu
# sets stand in the main window, the buttons of the menu windows, and the prefix's folders.
#   acad_open_list MAIN              "Menù per AutoCAD®": the list of the menu sets
#   acad_choose_set MAIN FOLDER      clicks the set of M_ACAD\FOLDER in that list
#   acad_accept_licence              accepts the licence page and goes on (fails when it never opens)
#   acad_wait_instructions           the instructions window's id once it is faded in
#   acad_visible REGEX               whether a window with such a title is shown now
#   acad_snapshot DIR...             checksums of every file below the folders, for before/after

# Titles of the windows of a menu-set run.
ACAD_LICENCE="^Licenza d'uso\$"
ACAD_PATHS='^Percorsi AutoCAD$'
ACAD_INSTALL='^Installazione men.{1,2}$'
ACAD_INSTRUCTIONS='^Caricamento dei men.{1,2}$'
ACAD_PROMPT='^Avviso$'
ACAD_MAIN='^Velto OFFICE 1\.0$'

# The pages are designed at 120 pixels per inch and shown at 96 (0.8): buttons in client pixels.
acad_paths_next() { e2e_click "$1" 724 576; }
acad_paths_back() { e2e_click "$1" 639 576; }
acad_install_fine() { e2e_click "$1" 442 378; }
acad_install_back() { e2e_click "$1" 353 378; }
acad_print() { e2e_click "$1" 63 378; }
acad_close_instructions() { e2e_click "$1" 430 378; }
acad_prompt_forward() { e2e_click "$1" 439 377; }  # the prompt is designed at 96

# The prefix seen from Linux, and the same folders as the installer names them.
acad_prefix_paths() {
  ACAD_USER_DIR=$(_wine_user_dir)
  ACAD_USER=$(basename "$ACAD_USER_DIR")
  ACAD_C="$WINEPREFIX/drive_c"
  ACAD_PF="$ACAD_C/Program Files (x86)"  # the program files of a 32-bit program in a 64-bit prefix
  ACAD_PF_WIN='C:\Program Files (x86)'
  ACAD_APPDATA="$ACAD_USER_DIR/AppData/Roaming"
  ACAD_APPDATA_WIN="C:\\users\\$ACAD_USER\\AppData\\Roaming"
}

# The list under the heading: the entries of M_ACAD in the order of the directory search, "." and
# ".." taking a row each (18 pixels, from 119 = the heading's bottom); an LT set stands beside the
# full set of its rank, moved right by 10 pixels per character of its caption.
acad_set_position() { # FOLDER -> "X Y" in client pixels of the main window
  local folder=$1 order="$E2E_WORK/m_acad_order.txt" index=0 fulls=0 name chars
  wine "$BUILD/e2e-tools/dir_order.exe" 'D:\M_ACAD\*.*' "Z:${order//\//\\}" >/dev/null 2>&1 || return 1
  while IFS= read -r name; do
    name=${name%$'\r'}
    if [ "$name" = "$folder" ]; then
      if [ "${name:5:6}" = ACAD_L ]; then
        chars=${name:12:10}; chars=$((19 + ${#chars}))  # "Menù - AutoCAD® LT " and characters 13 to 22
        echo "$((340 + 10 * chars + 30)) $((119 + 18 * (index - fulls) + 9))"
      else
        echo "$((340 + 30)) $((119 + 18 * index + 9))"
      fi
      return 0
    fi
    case "$name" in .|..) ;; *) [ "${name:5:6}" = ACAD_L ] || fulls=$((fulls + 1)) ;; esac
    index=$((index + 1))
  done < "$order"
  return 1
}

acad_open_list() { # MAIN
  local products util
  products=$(grep -c '^Item[0-9]*=' "$CD/Inst.ini")
  util=$((107 + 24 * products))
  e2e_click "$1" 70 $((util + 28 + 8))
  sleep 0.5
}

acad_choose_set() { # MAIN FOLDER
  local x y
  read -r x y < <(acad_set_position "$2") || { fail "the set $2 is not on the medium"; return 1; }
  e2e_click "$1" "$x" "$y"
}

acad_accept_licence() {
  local licence
  licence=$(e2e_wait_window "$ACAD_LICENCE" 10) || { fail "the licence page did not open"; return 1; }
  sleep 1
  e2e_click "$licence" 205 493; sleep 0.2   # accept
  e2e_click "$licence" 724 576              # Next
}

acad_wait_instructions() {
  local id
  id=$(e2e_wait_window "$ACAD_INSTRUCTIONS" 30) || return 1
  sleep 1
  echo "$id"
}

acad_visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }  # REGEX

acad_snapshot() { # DIR... -> "checksum  path" of every file, sorted
  local d
  for d in "$@"; do [ -d "$d" ] && find "$d" -type f -print0; done | sort -z | xargs -0 -r md5sum
}

# A text file of the prefix, CR LF or not, in UTF-8 without line ends' CRs.
acad_text() { iconv -f CP1252 -t UTF-8 "$1" | tr -d '\r'; }
