#!/usr/bin/env bash
# resident-under.sh LIMIT_MB COMMAND...: runs a game script and fails
# unless it passes and the resident memory it reports at its end
# ("memory: resident N MB, ...") is under LIMIT_MB megabytes.
set -u
limit=$1
shift
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$@" --log "$log"
rc=$?
[ "$rc" -eq 0 ] || exit "$rc"
line=$(grep -o 'memory: resident [0-9.]* MB, textures [0-9.]* MB in [0-9]*' "$log" | tail -1)
[ -n "$line" ] || { echo "no memory line at the end of the run"; exit 1; }
echo "$line"
resident=$(sed 's/memory: resident \([0-9.]*\) MB.*/\1/' <<<"$line")
awk -v r="$resident" -v l="$limit" 'BEGIN { exit !(r < l) }' ||
  { echo "resident memory $resident MB is not under $limit MB"; exit 1; }
