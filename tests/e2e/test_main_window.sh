#!/usr/bin/env bash
# The main window on the sample medium: the product list, a product's details, the information
# window (modal, closed by its Chiudi), "Esplora disco", and the .NET installer of a "PORTIS" product.
source "$(dirname "$0")/lib.sh"
e2e_setup main_window "$1" 1024x768
log="$E2E_WORK/standins.log"
export VELTO_STANDIN_LOG="Z:${log//\//\\}"

# Navy text in a rectangle of the screen: how many pixels are clearly blue and dark.
navy_pixels() { # PNG X Y W H
  convert "$1" -crop "$4x$5+$2+$3" +repage -fx '(b > 0.3 && r < 0.35 && g < 0.35) ? 1 : 0' \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

e2e_start
main=$(e2e_wait_window '^Velto OFFICE 1\.0$' 30) || { fail "the main window never appeared"; exit 1; }
sleep 1
read -r wx wy _ _ < <(e2e_geometry "$main")
shot=$(e2e_shot main_window-list)
products=$(grep -c '^Item[0-9]*=' "$CD/Inst.ini")
for k in $(seq 0 $((products - 1))); do
  check "product label $((k + 1)) is painted at its row" test "$(navy_pixels "$shot" $((wx + 50)) $((wy + 83 + 24 * k)) 200 18)" -gt 40
done
check "nothing is painted below the last product row" test "$(navy_pixels "$shot" $((wx + 50)) $((wy + 83 + 24 * products)) 200 18)" -lt 5

# "Velto Strade" (the third row): title, description and picture appear in the detail area.
e2e_click "$main" 70 $((83 + 48 + 8)); sleep 0.5
detail=$(e2e_shot main_window-product)
check "the product title is shown" test "$(navy_pixels "$detail" $((wx + 340)) $((wy + 88)) 300 32)" -gt 150
check "the description is shown" test "$(navy_pixels "$detail" $((wx + 340)) $((wy + 188)) 240 120)" -gt 300
check "the install actions are shown" test "$(navy_pixels "$detail" $((wx + 348)) $((wy + 420)) 300 50)" -gt 100
check "the product picture replaced the decoration" \
  test "$(e2e_pixel "$detail" $((wx + 670)) $((wy + 330)))" != "$(e2e_pixel "$shot" $((wx + 670)) $((wy + 330)))"

# Utilities: "Utility" at 107 + 24n; with the AutoCAD menu sets on the medium "Menù per AutoCAD®"
# takes the first row, then the guide, the information and "Esplora disco" follow a row apart.
util=$((107 + 24 * products))
acad=0
[ -d "$CD/M_ACAD" ] && acad=24
e2e_click "$main" 70 $((util + 28 + acad + 24 + 8))
info=$(e2e_wait_window '^Informazioni sul CD-ROM$' 10) || fail "the information window did not open"
if [ -n "$info" ]; then
  sleep 1
  e2e_shot main_window-info >/dev/null
  read -r ix iy iw ih < <(e2e_geometry "$info")
  check "the information window is centred on the screen at its scaled size (${iw}x$ih at $ix,$iy)" \
    test "$iw" = 450 -a "$ih" = 360 -a "$ix" = $(( (1024 - iw) / 2 )) -a "$iy" = $(( (768 - ih) / 2 ))
  # Modal: a click on a product of the main window does nothing while it is open.
  e2e_click "$main" 70 $((83 + 8)); sleep 0.4
  check "the main window does not react while the information window is open" \
    test "$(navy_pixels "$(e2e_shot main_window-modal)" $((wx + 340)) $((wy + 88)) 300 32)" = \
         "$(navy_pixels "$detail" $((wx + 340)) $((wy + 88)) 300 32)"
  e2e_click "$info" 403 347
  check "Chiudi closes the information window" e2e_wait_gone '^Informazioni sul CD-ROM$' 5
fi

# "Velto Cantiere" lives in PORTIS: its support-library action opens the .NET Framework installer.
e2e_click "$main" 70 $((83 + 24 * 5 + 8)); sleep 0.5
e2e_shot main_window-portis >/dev/null
e2e_click "$main" 360 $((370 + 143 + 6))
for i in $(seq 1 100); do [ -s "$log" ] && break; sleep 0.1; done
check "the .NET Framework installer is opened in its folder on the medium" \
  grep -qiE $'^dotnetfx\t.*dotnetfx\\.exe.*\tD:\\\\Utility\\\\Microsoft .NET Framework 1\\.1' "$log"

# Last, as its window covers the main window: "Esplora disco" opens the medium in a file browser.
e2e_click "$main" 70 $((util + 28 + acad + 48 + 8))
check "Esplora disco opens a file browser on the medium" e2e_wait_window '[(]D:[)]$' 10
e2e_shot main_window-explorer >/dev/null
