#!/usr/bin/env bash
# rewards.sh BIN RESOURCES SCRIPTS: every phase's play-through, which does
# all of that phase's treatments, meets its reward exactly once, and not
# before the phase is built; phase 6 also cheers the whole game once. The
# phase scripts run strict, each with its own log.
set -u
bin=$1 res=$2 dir=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
  echo "$1"
  status=1
}
check() {
  local script=$1 phase=$2 game=$3
  local log="$work/$(basename "$script" .script).log"
  "$bin" --headless --strict --seed 1 --resources "$res" --data "$work/data" --shots "$work" \
    --log "$log" --script "$dir/$script" >/dev/null 2>&1 || { fail "$script exited $?"; return; }
  # The earlier phases of the play-through cheer too: count this phase's.
  local n
  n=$(grep -c "^reward: phase $phase\$" "$log")
  [ "$n" = 1 ] || fail "$script: $n lines \"reward: phase $phase\""
  n=$(grep -c '^reward: game$' "$log")
  [ "$n" = "$game" ] || fail "$script: $n lines \"reward: game\", expected $game"
  # Not before the phase's scene is built: the splash hides the host's more
  # button, then each phase does as it is built; phase N's is the N+1st.
  local built reward
  built=$(grep -n 'host: hideMore' "$log" | sed -n "$((phase + 1))p" | cut -d: -f1)
  reward=$(grep -n "^reward: phase $phase\$" "$log" | cut -d: -f1)
  [ -n "$built" ] && [ -n "$reward" ] && [ "$reward" -gt "$built" ] || fail "$script: the reward came before the phase"
}
for patient in hippo elephant frog giraffe; do
  check "game-phase1-$patient.script" 1 0
  check "game-phase2-$patient.script" 2 0
  check "game-phase3-$patient.script" 3 0
  check "game-phase4-$patient.script" 4 0
  check "game-phase6-$patient.script" 6 1
done
check game-phase5.script 5 0
[ $status = 0 ] && echo "rewards: every phase cheered once"
exit $status
