#!/usr/bin/env bash
# two-games.sh BIN RESOURCES: two games on one data folder, side by side,
# each saving the main menu's picture ("Image_Save.png") again and again,
# while a third keeps starting there (every start clears the folder's stale
# temporary files): no save is lost, no temporary is left, and the picture
# is always one whole PNG.
set -u
bin=$1
res=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
shares=60
{
  printf 'wait 0.5\ntap 530.67 132.75\nwait 0.5\n'
  # Each share opens the parents' gate, which a grown-up passes by holding
  # its two spots at once for two seconds.
  for _ in $(seq "$shares"); do
    printf 'tap 100 200\nwait 0.2\ndown 1 170 384\ndown 2 854 384\nwait 2.1\nup 1 170 384\nup 2 854 384\nwait 0.55\n'
  done
} >"$work/share.script"
printf 'wait 0.05\n' >"$work/start.script"
game=("$bin" --headless --seed 1 --resources "$res" --data "$work/data")

"${game[@]}" --log "$work/a.log" --script "$work/share.script" >"$work/a.out" 2>&1 &
a=$!
"${game[@]}" --log "$work/b.log" --script "$work/share.script" >"$work/b.out" 2>&1 &
b=$!
starts=0
while kill -0 "$a" 2>/dev/null || kill -0 "$b" 2>/dev/null; do
  "${game[@]}" --log "$work/start.log" --script "$work/start.script" >/dev/null 2>&1
  starts=$((starts + 1))
done
wait "$a"
rc_a=$?
wait "$b"
rc_b=$?
echo "two games of $shares saves each; $starts other starts on the same folder meanwhile"

failures=0
fail() {
  echo "FAIL $*" >&2
  failures=$((failures + 1))
}
for g in a b; do
  rc=$([ "$g" = a ] && echo "$rc_a" || echo "$rc_b")
  [ "$rc" -eq 0 ] || fail "game $g exit $rc: $(tail -3 "$work/$g.out")"
  saved=$(grep -c "host: SaveImageAndroidJNI Image_Save.png" "$work/$g.log")
  [ "$saved" -eq "$shares" ] || fail "game $g saved $saved of $shares pictures"
  if grep -E "cannot save|could not be saved|cannot rename|cannot create" "$work/$g.log" >&2; then
    fail "game $g lost a save"
  fi
done
left=$(find "$work/data" -name '*.tmp' | wc -l)
[ "$left" -eq 0 ] || fail "$left temporary files left: $(ls "$work/data")"
python3 - "$work/data/Image_Save.png" <<'PY' || fail "Image_Save.png is not one whole PNG"
import sys
data = open(sys.argv[1], "rb").read()
sys.exit(0 if data.startswith(b"\x89PNG\r\n\x1a\n") and data.endswith(b"IEND\xaeB`\x82") else 1)
PY
[ "$failures" -eq 0 ] && echo "ok   no save lost, no temporary left"
exit $((failures > 0))
