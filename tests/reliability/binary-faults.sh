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

# SIGTERM and SIGINT end a long wait within a frame, cleanly. The signal is
# sent once the script runs (its first frame has been logged).
printf 'wait 86400\n' >"$work/wait.script"
for sig in TERM INT; do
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
