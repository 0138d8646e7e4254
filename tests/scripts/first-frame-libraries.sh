#!/usr/bin/env bash
# first-frame-libraries.sh BIN RESOURCES: the splash is shown without the
# libraries that only text, sounds or other picture formats need, and
# without opening the audio device; they are loaded when first used, not at
# start-up. Strict: an error line on the way to the first frame fails too.
set -u
bin=$1 res=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
out=$(LD_DEBUG=files SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy AD_FIRST_FRAME_EXIT=1 \
  "$bin" --headless --strict --resources "$res" --data "$data" --log "$data/log" 2>&1 >"$data/stdout")
rc=$?
[ "$rc" -eq 0 ] || { echo "exit code $rc"; tail -20 <<<"$out"; exit 1; }
grep -q "^first-frame-ns " "$data/stdout" || { echo "no first frame was shown"; exit 1; }
# The loader's trace must be there, or the checks below prove nothing.
grep -q "file=libSDL2-2.0.so.0 " <<<"$out" || { echo "no loader trace (LD_DEBUG=files)"; exit 1; }
status=0
for lib in libSDL2_ttf libfreetype libharfbuzz libglib-2.0 libSDL2_image libjpeg libtiff libwebp \
  libavutil libavcodec libavformat libswresample; do
  if grep -q "file=$lib[-.]" <<<"$out"; then
    echo "loaded before the first frame: $lib"
    status=1
  fi
done
# The audio engine says so in the log when it opens.
if grep -q "^audio: " "$data/log"; then
  echo "the audio device was opened before the first frame: $(grep -m1 '^audio: ' "$data/log")"
  status=1
fi
exit $status
