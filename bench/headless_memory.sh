#!/usr/bin/env bash
# Peak resident memory of headless runs that draw every frame
# (--render-every-frame), through the four phase-1 scripts of tests/scripts:
# each drawn frame must be handed to the driver, or a software rasteriser
# queues them all and memory grows with the length of the run.
#   bench/headless_memory.sh BUILD_DIR [LIMIT_MB]
# Prints each run's peak in MB and fails when one is over LIMIT_MB (300).
set -uo pipefail
build=$1
limit=${2:-300}
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0
for patient in hippo elephant giraffe frog; do
  script="$root/tests/scripts/game-phase1-$patient.script"
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy /usr/bin/time -f "%M %e" -o "$out/$patient.time" \
    "$build/animal-dentist" --headless --strict --seed 1 --resources "$build/Resources" \
    --data "$out/data-$patient" --shots "$out/shots-$patient" --render-every-frame --script "$script" \
    >"$out/$patient.log" 2>&1
  rc=$?
  read -r kb seconds < <(tail -1 "$out/$patient.time")
  mb=$((kb / 1024))
  verdict=ok
  if [ "$rc" -ne 0 ]; then
    verdict="exit $rc"
    status=1
  elif [ "$mb" -gt "$limit" ]; then
    verdict="over $limit MB"
    status=1
  fi
  printf '%-9s peak resident %4d MB  %6.1f s  %s\n' "$patient" "$mb" "$seconds" "$verdict"
done
exit $status
