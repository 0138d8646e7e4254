#!/usr/bin/env bash
# bad-finger-lines.sh BINARY: every line below names a finger that does not
# exist or gives the wrong count of numbers; each is refused with exit 2
# and a message that shows the command's form with its finger.
bin=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
status=0
while IFS= read -r line; do
  printf '%s\n' "$line" > "$dir/bad.script"
  out=$("$bin" --headless --data "$dir/data" --script "$dir/bad.script" 2>&1)
  got=$?
  if [ "$got" -ne 2 ] || ! grep -q "\[FINGER\]" <<<"$out"; then
    echo "'$line': expected exit 2 with the finger's form, got $got: $out" >&2
    status=1
  fi
done <<'LINES'
down 0 100 100
down 11 100 100
move 1.5 100 100
up -1 100 100
cancel 100
tap 3 100 100 100
glide 2 100
drag 12 1 2 3 4 1
down 2 100 100 7 8
LINES
exit $status
