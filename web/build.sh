#!/usr/bin/env bash
# Builds the web version of the game into a folder that any static web
# server can serve:
#   web/build.sh [OUT]      (default build/web/dist)
# 1. the C libraries from Debian's sources, once (web/deps.sh, cached in
#    build/web-deps);
# 2. the game's assets with the desktop build's generator (build/web/assets,
#    a native tree that builds only the assets), unless RESOURCES names a
#    folder already built (scripts/test passes build/release/Resources);
# 3. the engine and the game with emcc (build/web/wasm): animal-dentist.js
#    and .wasm, and the assets packed into animal-dentist.data (loaded at
#    /Resources);
# 4. the page, its manifest, icons and service worker (web/page/install.sh).
# JOBS=N limits the parallel compile jobs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-"$root/build/web/dist"}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
export JOBS=$jobs
# emcc's optimiser runs on node and looks for its parser (acorn) there.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
command -v emcc >/dev/null || { echo "web/build.sh: emcc not found; run scripts/setup --web" >&2; exit 1; }

"$root/web/deps.sh" "$root/build/web-deps"

# The assets: the same generator as the desktop's, in a tree of its own.
resources=${RESOURCES:-}
if [ -z "$resources" ]; then
  assets="$root/build/web/assets"
  mkdir -p "$assets"
  cmake -S "$root" -B "$assets" -DCMAKE_BUILD_TYPE=Release -DAD_BUILD_TESTS=OFF -DAD_BUILD_BENCH=OFF \
    >"$assets/configure.log" 2>&1 || { cat "$assets/configure.log" >&2; exit 1; }
  cmake --build "$assets" --target assets -j "$jobs"
  resources="$assets/Resources"
fi
[ -f "$resources/manifest.txt" ] || { echo "web/build.sh: $resources is not a built Resources/ folder" >&2; exit 1; }
resources=$(cd "$resources" && pwd)

wasm="$root/build/web/wasm"
mkdir -p "$wasm"
emcmake cmake -S "$root" -B "$wasm" -DCMAKE_BUILD_TYPE=Release -DAD_WEB_DEPS="$root/build/web-deps" \
  -DAD_WEB_RESOURCES="$resources" >"$wasm/configure.log" 2>&1 || { cat "$wasm/configure.log" >&2; exit 1; }
cmake --build "$wasm" -j "$jobs"

mkdir -p "$out"
cp "$wasm/animal-dentist.js" "$wasm/animal-dentist.wasm" "$wasm/animal-dentist.data" "$out/"
if [ -x "$root/web/page/install.sh" ]; then
  "$root/web/page/install.sh" "$out"
fi
echo "web/build.sh: the site is in $out"
