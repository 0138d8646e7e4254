#!/usr/bin/env bash
# binary-faults.sh BIN RESOURCES: bad files, options and signals given to the
# binary each end with one clear line and their exit code, never an abort.
set -u
bin=$1
res=$2
work=$(mktemp -d)
trap 'chmod -R u+rwx "$work" 2>/dev/null; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
failures=0

# check NAME WANTED_EXIT TEXT_IN_OUTPUT COMMAND...
check() {
  local name=$1 want=$2 text=$3
  shift 3
  "$@" >"$work/out" 2>&1
  local got=$?
  if [ "$got" -ne "$want" ] || ! grep -qF -- "$text" "$work/out"; then
    echo "FAIL $name: exit $got (wanted $want), output:" >&2
    head -c 600 "$work/out" >&2
    echo >&2
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

game=("$bin" --headless --seed 1 --resources "$res" --data "$work/data")

# Scripts that are folders, endless devices or pipes are refused at once.
mkdir "$work/folder.script"
mkfifo "$work/pipe.script"
check script-folder 2 "a folder" timeout 20 "${game[@]}" --script "$work/folder.script"
check script-dev-zero 2 "not a regular file" timeout 20 "${game[@]}" --script /dev/zero
check script-pipe 2 "not a regular file" timeout 20 "${game[@]}" --script "$work/pipe.script"

# Durations that would overflow the frame count, or run for ever.
for line in "wait 1e19" "wait 1e17" "wait 86401" "glide 10 10 1e300" "drag 1 1 2 2 1e300"; do
  printf 'down 100 100\n%s\n' "$line" >"$work/long.script"
  check "duration '$line'" 2 "0 to 86400" timeout 20 "${game[@]}" --script "$work/long.script"
done

# A bad line is echoed cut short, not megabytes of it: a bad argument, or a
# command word of 3 MB.
{ printf 'wait x'; head -c 3000000 /dev/zero | tr '\0' 'a'; echo; } >"$work/huge-line.script"
{ head -c 3000000 /dev/zero | tr '\0' 'a'; echo; } >"$work/huge-word.script"
for f in huge-line huge-word; do
  check "$f" 2 "line 1:" timeout 20 "${game[@]}" --script "$work/$f.script"
  if [ "$(wc -c <"$work/out")" -gt 400 ]; then
    echo "FAIL $f: $(wc -c <"$work/out") bytes of error" >&2
    failures=$((failures + 1))
  fi
done

# A log file that cannot be written is said once; the run goes on.
printf 'wait 0.5\n' >"$work/short.script"
check log-dev-full 0 "cannot write log file /dev/full" timeout 60 "${game[@]}" --log /dev/full --script "$work/short.script"
if [ "$(grep -c "cannot write log file" "$work/out")" -ne 1 ]; then
  echo "FAIL log-dev-full: the failure is not said exactly once" >&2
  failures=$((failures + 1))
fi

# Odd command lines are refused with exit 2 and their reason, before
# anything runs: sizes that wrap, carry a sign or a space, or pass the
# largest window (4096 a side); empty values (an empty --data would mean the
# user's real data folder, an empty --script no script at all), and an
# option's value forgotten so that the next option would be taken for it.
printf 'wait 0.1\n' >"$work/tiny.script"
while IFS='|' read -r name text args; do
  eval "set -- $args"
  check "option $name" 2 "$text" timeout 20 "$bin" --headless --resources "$res" --data "$work/data" "$@"
done <<'EOF_OPTIONS'
size that wraps|bad --size 4294968064x1024|--size 4294968064x1024
size with a space|bad --size  768x1024|--size " 768x1024"
size with a plus|bad --size 768x+1024|--size 768x+1024
size with a minus|bad --size -768x1024|--size -768x1024
size beyond the largest window|bad --size 16384x16384|--size 16384x16384
size one past the largest side|bad --size 4097x1024|--size 4097x1024
size below the smallest side|bad --size 768x63|--size 768x63
empty data|option --data needs a value, not an empty one|--data "" --check-assets
empty script|option --script needs a value, not an empty one|--script ""
empty resources|option --resources needs a value, not an empty one|--resources "" --check-assets
empty log|option --log needs a value, not an empty one|--log "" --check-assets
empty shots|option --shots needs a value, not an empty one|--shots "" --check-assets
empty demo|option --demo needs a value, not an empty one|--demo ""
empty seed|option --seed needs a value, not an empty one|--seed "" --check-assets
resources without a value|option --resources needs a value|--check-assets --resources
data value forgotten|option --data needs a value, not the option --check-assets|--data --check-assets
EOF_OPTIONS
# The edges themselves are taken.
for size in 64x64 4096x4096; do
  rm -f "$work/edge.log"
  check "size $size" 0 "" timeout 120 "${game[@]}" --size "$size" --log "$work/edge.log" --script "$work/tiny.script"
  if ! grep -q "memory: resident" "$work/edge.log" 2>/dev/null; then
    echo "FAIL size $size: the script did not run to its end" >&2
    failures=$((failures + 1))
  fi
done

# Script lines that are no place on the screen, and an invisible byte-order
# mark, are refused with exit 2, the line's number and the reason.
while IFS='|' read -r name text line; do
  printf 'wait 0.1\n%s\n' "$line" >"$work/odd.script"
  check "script $name" 2 "$text" timeout 20 "${game[@]}" --script "$work/odd.script"
done <<'EOF_LINES'
x beyond a float|line 2: expected: down [FINGER] X Y, coordinates finite numbers from -100000 to 100000|down 1e39 100
y beyond a float|line 2: expected: move [FINGER] X Y, coordinates|move 100 -1e39
not a number|line 2: expected: tap [FINGER] X Y, coordinates|tap nan 100
infinite|line 2: expected: up [FINGER] X Y, coordinates|up inf 100
far but finite|line 2: expected: glide [FINGER] X Y SECONDS (0 to 86400), coordinates|glide 1e30 0 1
one past the range|line 2: expected: drag [FINGER] X1 Y1 X2 Y2 SECONDS (0 to 86400), coordinates|drag 0 0 100001 0 1
EOF_LINES
printf '\xef\xbb\xbfwait 0.1\n' >"$work/bom.script"
check "script with a byte-order mark" 2 "line 1: the script starts with a UTF-8 byte-order mark (bytes EF BB BF)" \
  timeout 20 "${game[@]}" --script "$work/bom.script"
printf 'down -100000 100000\nup 100000 -100000\n' >"$work/range-edge.script"
check "script coordinates at the range's edge" 0 "" timeout 60 "${game[@]}" --script "$work/range-edge.script"

# SIGTERM, SIGINT and SIGHUP end a long wait within a frame, cleanly. The
# signal is sent once the script runs (its first frame has been logged).
printf 'wait 86400\n' >"$work/wait.script"
for sig in TERM INT HUP; do
  rm -f "$work/signal.log"
  "${game[@]}" --render-every-frame --log "$work/signal.log" --script "$work/wait.script" >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 600); do grep -q hideMore "$work/signal.log" 2>/dev/null && break; sleep 0.05; done
  sleep 0.5
  kill -s "$sig" "$pid"
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL SIG$sig: still running 5 s after the signal" >&2
    kill -9 "$pid"
    failures=$((failures + 1))
  fi
  wait "$pid"
  got=$?
  want=$((128 + $(kill -l "$sig")))
  if [ "$got" -ne "$want" ] || ! grep -q "Stopped by SIG$sig" "$work/signal.log"; then
    echo "FAIL SIG$sig: exit $got (wanted $want); log: $(tail -1 "$work/signal.log")" >&2
    failures=$((failures + 1))
  else
    echo "ok   SIG$sig"
  fi
done

# SIGHUP while the main menu's picture is saved again and again: the run
# ends with its line and 128 + 1, the picture is whole and no temporary
# file is left in the data folder.
{
  printf 'wait 0.5\ntap 530.67 132.75\nwait 0.5\n'
  # Each share passes the parents' gate: both its spots held for two seconds.
  for _ in $(seq 2000); do
    printf 'tap 100 200\nwait 0.2\ndown 1 170 384\ndown 2 854 384\nwait 2.1\nup 1 170 384\nup 2 854 384\nwait 0.55\n'
  done
} >"$work/shares.script"
rm -rf "$work/hup-data"
"$bin" --headless --seed 1 --resources "$res" --data "$work/hup-data" --log "$work/hup.log" \
  --script "$work/shares.script" >/dev/null 2>&1 &
pid=$!
for _ in $(seq 600); do [ "$(grep -c SaveImageAndroidJNI "$work/hup.log" 2>/dev/null)" -ge 5 ] && break; sleep 0.05; done
kill -s HUP "$pid"
wait "$pid"
got=$?
left=$(find "$work/hup-data" -name '*.tmp' | wc -l)
if [ "$got" -ne 129 ] || ! grep -q "Stopped by SIGHUP" "$work/hup.log" || [ "$left" -ne 0 ] ||
  [ "$(tail -c 8 "$work/hup-data/Image_Save.png" | od -An -tx1 | tr -d ' \n')" != "49454e44ae426082" ]; then
  echo "FAIL SIGHUP while saving: exit $got, $left temporaries left; log: $(tail -1 "$work/hup.log")" >&2
  failures=$((failures + 1))
else
  echo "ok   SIGHUP while saving"
fi

# A Resources folder beside the binary that cannot be read (a link into a
# folder without permission) is said in one line, never an abort. Root reads
# everything, so this runs as user "nobody".
if command -v setpriv >/dev/null && [ "$(id -u)" -eq 0 ]; then as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
elif [ "$(id -u)" -ne 0 ]; then as_nobody=()
else as_nobody=(skip); fi
if [ "${as_nobody[0]:-}" != skip ]; then
  mkdir -p "$work/bin" "$work/locked/Resources"
  cp "$bin" "$work/bin/animal-dentist"
  ln -s "$work/locked/Resources" "$work/bin/Resources"
  chmod 755 "$work" "$work/bin"
  chmod 000 "$work/locked"
  check unreadable-resources 2 "cannot read $work/bin/Resources" \
    env -C / "${as_nobody[@]}" "$work/bin/animal-dentist" --check-assets
else
  echo "skip unreadable-resources: neither root with setpriv nor an ordinary user"
fi

exit $((failures > 0))
