# Sourced. The project's own Wine environment: never the user's ~/.wine.
#   wine_env ROOT            point WINEPREFIX/HOME at ROOT/prefix and ROOT/home
#   wine_template ROOT       make (once) a template prefix at ROOT/template
#   wine_fresh ROOT DEST     a fresh prefix at DEST copied from ROOT's template (fast: hard links)
#   wine_map_drive L FOLDER TYPE   map drive letter L to FOLDER with type cdrom|hd|floppy|network
export PATH="/usr/lib/wine:$PATH"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEARCH=win64
# Bumped whenever the template's settings change, so that existing build trees make it anew.
WINE_TEMPLATE_VERSION=2

wine_env() {
  local root=$1
  export WINEPREFIX="$root/prefix"
  export HOME="$root/home"
  export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
  mkdir -p "$HOME/Desktop" "$XDG_DATA_HOME"
}

_wine_user_dir() { # the prefix's user folder (named after the Unix user)
  local d
  for d in "$WINEPREFIX"/drive_c/users/*; do
    [ "$(basename "$d")" = Public ] && continue
    echo "$d"; return
  done
}

wine_import_reg() { # a REGEDIT4 file given by its Unix path
  local f=$1
  wine regedit /S "Z:${f//\//\\}" >/dev/null 2>&1
}

wine_template() {
  local root=$1
  [ -f "$root/template/.ready-$WINE_TEMPLATE_VERSION" ] && return 0
  rm -rf "$root/template"
  ( wine_env "$root/template"
    wineboot -i >/dev/null 2>&1
    # An installed font stands in for Verdana and the classic dialog fonts.
    cat > "$root/template/fonts.reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Verdana"="DejaVu Sans"
"MS Sans Serif"="DejaVu Sans"

; The virtual screen has no window manager: without this, hiding an activated window waits two
; seconds for a window manager's answer that never comes.
[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"
REG
    wine_import_reg "$root/template/fonts.reg" 
    wineserver -w )
  touch "$root/template/.ready-$WINE_TEMPLATE_VERSION"
}

wine_fresh() {
  local root=$1 dest=$2 src f
  src="$root/template/prefix"
  rm -rf "$dest"
  mkdir -p "$dest/prefix" "$dest/home/Desktop"
  for f in "$src"/*.reg "$src"/.update-timestamp; do [ -e "$f" ] && cp -a "$f" "$dest/prefix/"; done
  cp -a "$src/dosdevices" "$dest/prefix/"
  mkdir -p "$dest/prefix/drive_c"
  for f in "$src"/drive_c/*; do
    case "$(basename "$f")" in
      windows) cp -al "$f" "$dest/prefix/drive_c/" ;;
      *) cp -a "$f" "$dest/prefix/drive_c/" ;;
    esac
  done
  # INI files inside C:\windows are edited in place: give the copy its own.
  find "$src/drive_c/windows" -maxdepth 1 -iname '*.ini' -exec sh -c 'rm -f "$2/$(basename "$1")"; cp "$1" "$2/"' _ {} "$dest/prefix/drive_c/windows" \;
  ( wine_env "$dest"; local u; u=$(_wine_user_dir)
    [ -L "$u/Desktop" ] && { rm -f "$u/Desktop"; ln -s "$HOME/Desktop" "$u/Desktop"; } ; true )
}

wine_map_drive() { # letter folder type; restart the server afterwards for the type to apply
  local letter=${1,,} folder=$2 type=$3
  ln -sfn "$folder" "$WINEPREFIX/dosdevices/$letter:"
  # The mount manager is a 64-bit service: it reads the 64-bit view of the key, which a 32-bit
  # regedit would not write (its writes land under Wow6432Node).
  wine reg add 'HKLM\Software\Wine\Drives' /v "$letter:" /t REG_SZ /d "$type" /f /reg:64 >/dev/null 2>&1
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
}
