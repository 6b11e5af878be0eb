# Sourced. Starts a private virtual screen: xvfb_start WIDTHxHEIGHT -> exports DISPLAY and XVFB_PID.
xvfb_start() {
  local size=${1:-1024x768} n
  for n in $(seq 90 140); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] && continue
    Xvfb :$n -screen 0 "${size}x24" -nolisten tcp -ac >/dev/null 2>&1 &
    XVFB_PID=$!
    local i
    for i in $(seq 1 100); do
      if xdpyinfo -display :$n >/dev/null 2>&1; then export DISPLAY=:$n XVFB_PID; return 0; fi
      kill -0 $XVFB_PID 2>/dev/null || break
      sleep 0.05
    done
    kill $XVFB_PID 2>/dev/null || true
  done
  echo "could not start Xvfb" >&2
  return 1
}
xvfb_stop() { [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null; XVFB_PID=; true; }
