#!/usr/bin/env bash
# no-display.sh BIN RESOURCES: without a display (none, or a stale DISPLAY)
# the windowed binary says so in one line and exits 5 within 5 s; with
# --headless it runs.
set -u
bin=$1 res=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
check() {
  local what=$1
  shift
  local out rc
  out=$(timeout 5 env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY "$@" "$bin" --resources "$res" --data "$data" 2>&1)
  rc=$?
  [ "$rc" -eq 5 ] || { echo "$what: expected exit code 5, got $rc"; echo "$out"; exit 1; }
  grep -q "^animal-dentist: cannot open a window: no display" <<<"$out" || { echo "$what: no clear line"; echo "$out"; exit 1; }
  echo "$what: $(grep '^animal-dentist:' <<<"$out")"
}
check "no DISPLAY" -u DISPLAY
# A display number no server listens on (a benchmark may run an Xvfb).
stale=77
while [ -e "/tmp/.X11-unix/X$stale" ] || [ -e "/tmp/.X$stale-lock" ]; do stale=$((stale + 1)); done
check "stale DISPLAY" DISPLAY=:$stale
printf 'wait 0.1\n' > "$data/short.script"
timeout 20 env -u DISPLAY -u SDL_VIDEODRIVER "$bin" --headless --resources "$res" --data "$data" \
  --script "$data/short.script" > /dev/null 2>&1 || { echo "--headless without a display failed"; exit 1; }
