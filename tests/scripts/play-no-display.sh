#!/usr/bin/env bash
# play-no-display.sh ROOT BUILD: scripts/play on a built tree, with no
# display and no session folder, as a newcomer meets it. Every line it
# prints is checked: its own steps, the line saying the demo runs headless
# and where its screenshots go, the log's place; no line that says "error"
# (nothing failed), none of the game's own log lines (they are in the log
# file), and every screenshot the demo takes.
set -u
root=$1 build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots=$work/shots
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER \
  AD_PLAY_BUILD_DIR="$build" AD_DEMO_SHOTS="$shots" XDG_DATA_HOME="$work/xdg" \
  "$root/scripts/play" >"$work/out" 2>&1
rc=$?
status=0
fail() {
  echo "$1"
  status=1
}
[ "$rc" -eq 0 ] || fail "scripts/play exited $rc"
log=$work/xdg/animal-dentist/animal-dentist.log
n=0
while IFS= read -r line; do
  n=$((n + 1))
  case "$line" in
    "play: checking the Debian packages the game needs" | "play: using the build in $build" | \
      "play: starting the game in a window" | "play: screenshots written to $shots:") ;;
    "play: no display opened, so the demo runs headless; its screenshots go to $shots") saw_demo=1 ;;
    "animal-dentist: the log is in $log (--verbose shows all of it here)") saw_log=1 ;;
    [0-9][0-9]-*.png) [ -s "$shots/$line" ] || fail "line $n names $line, which is not in $shots" ;;
    *) fail "line $n is not one scripts/play should print: $line" ;;
  esac
  if grep -qi "error" <<<"$line"; then fail "line $n says error: $line"; fi
done <"$work/out"
[ "${saw_demo:-0}" -eq 1 ] || fail "no line says the demo runs headless and where its screenshots go"
[ "${saw_log:-0}" -eq 1 ] || fail "no line says where the log is"
for shot in 01-splash 02-main-menu 03-patient-selection 04-phase1; do
  [ -s "$shots/$shot.png" ] || fail "no screenshot $shot.png"
done
# What the terminal left out is in the log: the host calls and the sounds.
grep -q "^host: " "$log" || fail "the log has no host call"
grep -q "^sound: play " "$log" || fail "the log has no sound line"
[ "$status" -eq 0 ] || { echo "--- scripts/play printed:"; cat "$work/out"; }
exit $status
