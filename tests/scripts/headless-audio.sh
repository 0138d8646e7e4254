#!/usr/bin/env bash
# headless-audio.sh BIN RESOURCES: --headless opens no sound card and no
# SDL audio driver (no ALSA line without SDL_AUDIODRIVER); its sound is
# mixed on the game's clock, which the log says once the music starts.
# Strict: an error line on the way fails it too.
set -u
bin=$1 res=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# The main menu starts the music, which opens the audio engine.
printf 'wait 1\ntap 531 133\nwait 1\n' > "$data/short.script"
# Every line goes to the log; the terminal shows warnings and errors only.
out=$(env -u SDL_AUDIODRIVER -u SDL_VIDEODRIVER "$bin" --headless --strict --resources "$res" --data "$data" \
  --log "$data/log" --script "$data/short.script" 2>&1)
rc=$?
[ "$rc" -eq 0 ] || { echo "exit code $rc"; echo "$out"; exit 1; }
out+=$'\n'$(cat "$data/log")
if grep -qi "alsa" <<<"$out"; then echo "ALSA was tried:"; grep -i alsa <<<"$out"; exit 1; fi
grep -q "audio: no device; sound is mixed on the game's clock" <<<"$out" ||
  { echo "the sound is not on the game's clock:"; echo "$out"; exit 1; }
if grep -q "audio: .* device, " <<<"$out"; then echo "a device was opened:"; grep "audio: " <<<"$out"; exit 1; fi
