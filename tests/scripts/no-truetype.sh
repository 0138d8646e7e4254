#!/usr/bin/env bash
# no-truetype.sh BIN RESOURCES: without a usable SDL_ttf the game says so
# once and goes on: labels show nothing, every other picture is drawn and
# the run ends well. Two ways of missing it: a file of that name that is no
# library at all, and a library of that name without SDL_ttf's functions.
set -u
bin=$1 res=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
lib=libSDL2_ttf-2.0.so.0
zlib=$(ldconfig -p | awk '$1 == "libz.so.1" && /x86-64|AArch64|aarch64/ {print $NF; exit}')
[ -n "$zlib" ] || zlib=$(ldconfig -p | awk '$1 == "libz.so.1" {print $NF; exit}')
[ -f "$zlib" ] || { echo "no libz.so.1 to stand in for SDL_ttf"; exit 1; }
printf 'wait 0.5\nshot alert\n' >"$work/alert.script"
status=0
for case in "not-a-library:cannot load $lib" "no-functions:$lib has no function TTF_Init"; do
  name=${case%%:*} want="Label: no TrueType support: ${case#*:}"
  mkdir -p "$work/$name/lib"
  if [ "$name" = not-a-library ]; then echo "not a library" >"$work/$name/lib/$lib"; else cp "$zlib" "$work/$name/lib/$lib"; fi
  out=$(LD_LIBRARY_PATH="$work/$name/lib" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$bin" --headless --strict --seed 1 --resources "$res" --demo alert --data "$work/$name/data" \
    --shots "$work/$name/shots" --log "$work/$name/log" --script "$work/alert.script" 2>&1)
  rc=$?
  out+=$'\n'$(cat "$work/$name/log" 2>/dev/null)
  if [ "$rc" -ne 0 ]; then echo "$name: exit code $rc"; tail -5 <<<"$out"; status=1; continue; fi
  n=$(grep -c -F -- "$want" <<<"$out")
  [ "$n" -eq 1 ] || { echo "$name: expected one line \"$want\", got $n"; grep -F "TrueType" <<<"$out"; status=1; }
  [ -s "$work/$name/shots/alert.png" ] || { echo "$name: no screenshot"; status=1; }
done
exit $status
