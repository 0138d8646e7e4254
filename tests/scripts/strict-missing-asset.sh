#!/usr/bin/env bash
# strict-missing-asset.sh BIN RESOURCES SCRIPT NAME: a strict run of SCRIPT
# over a copy of RESOURCES without the asset NAME exits 4 and names it.
set -u
bin=$1 res=$2 script=$3 name=$4
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/res"
for f in "$res"/*; do
  [ "$(basename "$f")" = "$name" ] || ln -s "$f" "$dir/res/"
done
"$bin" --headless --strict --seed 1 --resources "$dir/res" --data "$dir/data" --shots "$dir/shots" \
  --script "$script" > "$dir/out" 2> "$dir/err"
rc=$?
cat "$dir/err" | tail -3
[ "$rc" -eq 4 ] || { echo "expected exit code 4, got $rc"; exit 1; }
grep -q "animal-dentist: strict: .*\"$name\"" "$dir/err" || { echo "the error line does not name $name"; exit 1; }
