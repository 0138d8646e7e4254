#!/usr/bin/env bash
# The asset check reports every missing or broken asset and fails.
set -u
bin=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf 'not a picture' > "$dir/broken.png"
printf '<plist><dict><key>x</key>' > "$dir/broken.plist"
printf 'not a sound' > "$dir/broken.ogg"
printf 'not a font' > "$dir/broken.ttf"
printf 'broken.png\nbroken.plist\nbroken.ogg\nbroken.ttf\nmissing.png\n' > "$dir/manifest.txt"
out=$("$bin" --check-assets --resources "$dir" 2>/dev/null)
rc=$?
echo "$out"
[ "$rc" -ne 0 ] || { echo "expected a failing exit code"; exit 1; }
for n in broken.png broken.plist broken.ogg broken.ttf; do
  grep -q "^broken: $n" <<<"$out" || { echo "not reported: $n"; exit 1; }
done
grep -q "^missing: missing.png" <<<"$out" || { echo "not reported: missing.png"; exit 1; }
grep -q "5 missing or broken" <<<"$out" || { echo "wrong count"; exit 1; }
