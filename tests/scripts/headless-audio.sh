#!/usr/bin/env bash
# headless-audio.sh BIN RESOURCES: --headless picks the dummy audio driver
# by itself: no ALSA line without SDL_AUDIODRIVER. Strict: an error line
# on the way fails it too.
set -u
bin=$1 res=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# The main menu starts the music, which opens the audio device.
printf 'wait 1\ntap 531 133\nwait 1\n' > "$data/short.script"
# Every line goes to the log; the terminal shows warnings and errors only.
out=$(env -u SDL_AUDIODRIVER -u SDL_VIDEODRIVER "$bin" --headless --strict --resources "$res" --data "$data" \
  --log "$data/log" --script "$data/short.script" 2>&1)
rc=$?
[ "$rc" -eq 0 ] || { echo "exit code $rc"; echo "$out"; exit 1; }
out+=$'\n'$(cat "$data/log")
if grep -qi "alsa" <<<"$out"; then echo "ALSA was tried:"; grep -i alsa <<<"$out"; exit 1; fi
grep -q "audio: dummy device" <<<"$out" || { echo "no dummy audio device:"; echo "$out"; exit 1; }
