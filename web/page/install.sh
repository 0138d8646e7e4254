#!/usr/bin/env bash
# Installs the page into a built site: web/page/install.sh OUT
# OUT already holds the game (animal-dentist.js, .wasm, .data). Copies the
# page, its style, its scripts and the manifest, draws the icons with the
# asset pipeline, and writes the service worker with the build's id and the
# list of every file it caches. The id is a hash of those files, so a build
# that changes any of them is a new offline copy, and one that changes none
# keeps the old.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=${1:?usage: web/page/install.sh OUT}
[ -d "$out" ] || { echo "install.sh: no such folder: $out" >&2; exit 2; }
for f in animal-dentist.js animal-dentist.wasm animal-dentist.data; do
  [ -f "$out/$f" ] || echo "install.sh: warning: $out has no $f (the page installs all the same)" >&2
done
for f in index.html page.css args.js page.js manifest.webmanifest; do
  install -m 644 "$here/$f" "$out/$f"
done
python3 "$root/assets/web_icons.py" --out "$out/icons" --cache "$root/build/asset-cache" --quiet
python3 "$here/worker.py" "$here/sw.js" "$out"
