# Start-up as a user sees it, on a screen of the given size: the shaped splash fades in, holds and
# fades out; the main window appears centred at 800 x 600 about 2.85 s later; its close button fades
# it out and the program ends.  Sourced by test_startup_*.sh with NAME BUILD SIZE.
name=$1 build=$2 size=$3
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup "$name" "$build" "$size"
sw=${size%x*} sh=${size#*x}

e2e_start
splash=$(e2e_wait_window '^Velto$' 30) || { fail "the splash never appeared"; exit 1; }
t_splash=$(date +%s.%N)

# Opacity while fading in: rising values below full, then the property goes away at 255.
opacities=()
for i in $(seq 1 200); do
  v=$(xprop -id "$splash" _NET_WM_WINDOW_OPACITY 2>/dev/null | sed -n 's/.*= //p')
  [ -z "$v" ] && break
  opacities+=("$v")
  sleep 0.01
done
echo "opacities seen: ${opacities[*]:-none}"
rising=true; prev=-1; partial=0
for v in "${opacities[@]}"; do
  (( v < prev )) && rising=false
  (( v > 0 && v < 4294967295 )) && partial=$((partial + 1))
  prev=$v
done
check "the splash fades in (partial opacities seen, rising)" test "$partial" -ge 1 -a "$rising" = true

read -r x y w h < <(e2e_geometry "$splash")
check "the splash is 600 x 400 (got ${w}x$h)" test "$w" = 600 -a "$h" = 400
check "the splash is centred (got $x,$y)" test "$x" = $(( (sw - 600) / 2 )) -a "$y" = $(( (sh - 400) / 2 ))
sleep 0.5
shot=$(e2e_shot "$name-splash")
outside=$(e2e_pixel "$shot" 2 2)
check "the splash's top-left corner is cut away (shaped window)" test "$(e2e_pixel "$shot" "$x" "$y")" = "$outside"
check "the splash's centre is painted" test "$(e2e_pixel "$shot" $((x + 300)) $((y + 200)))" != "$outside"

main=$(e2e_wait_window '^Velto OFFICE 1\.0$' 30) || { fail "the main window never appeared"; exit 1; }
elapsed=$(e2e_elapsed "$t_splash")
echo "main window after ${elapsed}s from the splash"
check "the main window appears about 2.85 s after the splash (got ${elapsed}s)" \
  test "$(echo "$elapsed > 2.6 && $elapsed < 4.5" | bc -l)" = 1
check "the splash is gone when the main window shows" e2e_wait_gone '^Velto$' 2
read -r x y w h < <(e2e_geometry "$main")
check "the main window is 800 x 600 (got ${w}x$h)" test "$w" = 800 -a "$h" = 600
check "the main window is centred (got $x,$y)" test "$x" = $(( (sw - 800) / 2 )) -a "$y" = $(( (sh - 600) / 2 ))
sleep 1
shot=$(e2e_shot "$name-main")
outside=$(e2e_pixel "$shot" 2 2)
check "the main window's top-left corner is cut away" test "$(e2e_pixel "$shot" "$x" "$y")" = "$outside"

# The close button (774,4 21x21): hover shows its second picture, a click fades the window out.
e2e_move "$main" 784 14; sleep 0.4
hover=$(e2e_shot "$name-close-hover")
check "the close button changes under the pointer" \
  test "$(e2e_pixel "$hover" $((x + 784)) $((y + 10)))" != "$(e2e_pixel "$shot" $((x + 784)) $((y + 10)))"
e2e_click "$main" 784 14
rc=$(e2e_wait_exit "$APP_RC" 10)
check "the program ends after the close button (exit code $rc)" test "$rc" = 0
