#!/usr/bin/env bash
# headless-audio-repeat.sh BIN RESOURCES: a headless run's sound follows
# the game's clock, so a script logs the same lines, sound for sound, on a
# fast machine or a slow one, run after run. Seventy quick taps on phase
# 2's ice (one frame down each; a click and the ice's loop when it is
# taken) are played three times: the three logs are the same but for the
# memory and pictures lines at the end (measures of the machine: how much it
# holds, how soon its loader threads were done), and the clicks, each 0.12 s long, never fill the mixer's 64
# voices. Strict: an error line fails it too.
set -u
bin=$1 res=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
  # The menu's play, the hippo, phase 1's Next, phase 2's bag open.
  printf 'wait 1\ntap 531 133\nwait 2\ntap 512 160\nwait 2\ntap 268 474\nwait 4\ntap 945 384\nwait 3\n'
  for _ in $(seq 70); do echo "tap 300 60"; done
  echo "wait 1"
} >"$work/ice.script"
for run in 1 2 3; do
  "$bin" --headless --strict --seed 1 --resources "$res" --data "$work/data$run" --log "$work/log$run" \
    --script "$work/ice.script" >/dev/null 2>"$work/err$run" ||
    { echo "run $run exited $?"; tail -5 "$work/err$run"; exit 1; }
  grep -v -e "^memory: " -e "^pictures: " "$work/log$run" >"$work/lines$run"
done
status=0
# Not every tap takes the ice (one that comes down in the frame of the
# previous lift does not); the taps must reach it all the same.
clicks=$(grep -c '^sound: play "Click.ogg" id' "$work/lines1")
[ "$clicks" -ge 30 ] || { echo "run 1 played $clicks clicks of 70 taps"; status=1; }
grep -q "audio: no device; sound is mixed on the game's clock" "$work/lines1" ||
  { echo "run 1's sound is not on the game's clock"; status=1; }
for run in 1 2 3; do
  if grep -q "more than 64 effects at once" "$work/lines$run"; then
    echo "run $run ran out of voices: $(grep -m1 'more than 64' "$work/lines$run")"
    status=1
  fi
done
for run in 2 3; do
  if ! diff -q "$work/lines1" "$work/lines$run" >/dev/null; then
    echo "run $run logged other lines than run 1:"
    diff "$work/lines1" "$work/lines$run" | head -10
    status=1
  fi
done
exit $status
