#!/usr/bin/env bash
# verbose-log.sh BIN RESOURCES SCRIPT MISSING: the terminal shows warnings
# and errors, the log file every line. A run of SCRIPT over a copy of
# RESOURCES without the picture MISSING is made twice: quietly, where the
# terminal carries the missing picture's error line and none of the game's
# own lines, host calls or sounds, all of which the --log file holds; and
# with --verbose, where the terminal carries every line of its log file,
# in order.
set -u
bin=$1 res=$2 script=$3 missing=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/res"
for f in "$res"/*; do
  [ "$(basename "$f")" = "$missing" ] || ln -s "$f" "$work/res/"
done
run() {
  local name=$1
  shift
  "$bin" --headless --seed 1 --resources "$work/res" --data "$work/data-$name" --shots "$work/shots" \
    --log "$work/$name.log" --script "$script" "$@" >/dev/null 2>"$work/$name.err" ||
    { echo "$name run exited $?"; tail -5 "$work/$name.err"; exit 1; }
}
run quiet
run verbose --verbose
status=0
fail() {
  echo "$1"
  status=1
}
error_line="Cannot load picture \"$missing\""
for name in quiet verbose; do
  grep -q "^host: " "$work/$name.log" || fail "$name: the log has no host call"
  grep -q "^sound: play " "$work/$name.log" || fail "$name: the log has no sound line"
  grep -qF "$error_line" "$work/$name.log" || fail "$name: the log has no line for the missing $missing"
done
# Quiet: the error, and nothing of what the game says for itself.
grep -qF "$error_line" "$work/quiet.err" || fail "quiet: the terminal does not show the missing $missing"
leaked=$(grep -E "^(host: |sound: |audio: )" "$work/quiet.err" | head -3)
[ -z "$leaked" ] || fail "quiet: the terminal shows lines meant for the log: $leaked"
shown=$(grep -vc "^animal-dentist: " "$work/quiet.err")
total=$(wc -l <"$work/quiet.log")
[ "$shown" -lt $((total / 4)) ] || fail "quiet: the terminal shows $shown of the log's $total lines"
# Verbose: every line of the log, in order. The terminal marks tagged lines
# with their level ("D/GoogleAnalytics: ..."); the file has the tag alone.
sed -E 's#^[DIWE]/##' "$work/verbose.err" | grep -v "^animal-dentist: " >"$work/verbose.terminal"
if ! diff -q "$work/verbose.log" "$work/verbose.terminal" >/dev/null; then
  fail "verbose: the terminal does not carry the log's lines in order:"
  diff "$work/verbose.log" "$work/verbose.terminal" | head -10
fi
exit $status
