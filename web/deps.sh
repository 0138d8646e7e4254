#!/usr/bin/env bash
# Builds the C libraries of the web build with emcc from the archive's own
# source packages (apt-get source): SDL2, zlib, libpng and pugixml. Nothing
# else is downloaded: emscripten's "ports" fetch from the internet and are
# never used.
#   web/deps.sh [CACHE]     (default build/web-deps)
# Each library goes to CACHE/<package>/ with include/ and lib/, and a stamp
# that holds its source version and the flags it was built with; it is
# built again only when one of them changes. JOBS=N limits the parallel
# compile jobs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${1:-"$root/build/web-deps"}
mkdir -p "$cache"
cache=$(cd "$cache" && pwd)
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
# emcc's optimiser runs on node and looks for its parser (acorn) there.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
command -v emcc >/dev/null || { echo "web/deps.sh: emcc not found; run scripts/setup --web" >&2; exit 1; }

cflags="-O2"
# Bumped when the way a library is built changes.
recipe=2

# The version of the source package apt-get source would take. (sed reads
# its whole input: a reader that stops early kills the writer with SIGPIPE.)
source_version() {
  apt-get source --print-uris "$1" 2>/dev/null | sed -n "s/^'[^']*' \([^ ]*\)\.dsc .*/\1/p" | sed -n 1p
}

# Fetches and unpacks package $1 into $2 (a fresh folder).
unpack() {
  local pkg=$1 dest=$2 tmp
  tmp=$(mktemp -d "$cache/.fetch.XXXXXX")
  (cd "$tmp" && apt-get source --download-only -qq "$pkg" >/dev/null 2>&1) ||
    { echo "web/deps.sh: apt-get source $pkg failed; run scripts/setup --web (it adds the archive's source entry)" >&2; rm -rf "$tmp"; exit 1; }
  (cd "$tmp" && dpkg-source --no-check -x ./*.dsc src >/dev/null)
  rm -rf "$dest"
  mv "$tmp/src" "$dest"
  rm -rf "$tmp"
}

# Compiles the C or C++ files given after "--" into lib/$2, $jobs at a time
# (objects are named after their whole path: names repeat across folders).
compile_archive() {
  local dir=$1 lib=$2
  shift 2
  local flags=()
  while [ "$1" != "--" ]; do flags+=("$1"); shift; done
  shift
  mkdir -p "$dir/obj" "$dir/lib"
  printf '%s\n' "$@" | xargs -P "$jobs" -I{} sh -c 'f={}; o="$0/obj/$(printf %s "$f" | tr / _).o"; '"emcc $cflags ${flags[*]}"' -c "$f" -o "$o"' "$dir"
  rm -f "$dir/lib/$lib"
  emar rcs "$dir/lib/$lib" "$dir"/obj/*.o
  rm -rf "$dir/obj"
}

build_zlib() {
  local src=$1 out=$2
  # Debian's source lacks a file its CMake build wants: the library's own
  # sources are compiled directly.
  local files=()
  for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees uncompr zutil; do
    files+=("$src/$f.c")
  done
  compile_archive "$out" libz.a -DHAVE_UNISTD_H -I"$src" -- "${files[@]}"
  mkdir -p "$out/include"
  cp "$src/zlib.h" "$src/zconf.h" "$out/include/"
}

build_libpng() {
  local src=$1 out=$2 zlib=$3
  cp "$src/scripts/pnglibconf.h.prebuilt" "$src/pnglibconf.h"
  local files=()
  for f in png pngerror pngget pngmem pngpread pngread pngrio pngrtran pngrutil pngset pngtrans pngwio pngwrite pngwtran pngwutil; do
    files+=("$src/$f.c")
  done
  compile_archive "$out" libpng.a -DPNG_ARM_NEON_OPT=0 -I"$src" -I"$zlib/include" -- "${files[@]}"
  mkdir -p "$out/include"
  cp "$src/png.h" "$src/pngconf.h" "$src/pnglibconf.h" "$out/include/"
}

build_pugixml() {
  local src=$1 out=$2
  compile_archive "$out" libpugixml.a -I"$src/src" -- "$src/src/pugixml.cpp"
  mkdir -p "$out/include"
  cp "$src/src/pugixml.hpp" "$src/src/pugiconfig.hpp" "$out/include/"
}

build_sdl2() {
  local src=$1 out=$2
  # SDL ships its configuration for emscripten (include/SDL_config.h picks
  # SDL_config_emscripten.h: one thread, the canvas, Web Audio), so its
  # sources are compiled directly: its CMake build spends minutes on
  # checks whose answers that file already holds. Every source file keeps
  # its own guard, so a whole folder may be given.
  local files=() d
  for d in . atomic audio audio/disk audio/dummy audio/emscripten cpuinfo dynapi events file \
    filesystem/emscripten haptic haptic/dummy joystick joystick/emscripten libm loadso/dlopen locale \
    locale/emscripten misc misc/emscripten power power/emscripten render render/opengles2 render/software \
    sensor sensor/dummy stdlib thread thread/generic timer timer/unix video video/emscripten video/yuv2rgb; do
    files+=("$src/src/$d"/*.c)
  done
  compile_archive "$out" libSDL2.a -I"$src/include" -DNDEBUG -- "${files[@]}"
  mkdir -p "$out/include/SDL2"
  cp "$src"/include/*.h "$out/include/SDL2/"
}

# build_one PACKAGE NAME: fetches, builds and stamps one library unless its
# stamp already says this version, recipe and flags.
build_one() {
  local pkg=$1 name=$2 version stamp out
  version=$(source_version "$pkg")
  [ -n "$version" ] || { echo "web/deps.sh: no source package $pkg; run scripts/setup --web" >&2; exit 1; }
  out="$cache/$name"
  stamp="$version recipe $recipe flags $cflags $(emcc --version 2>/dev/null | sed -n 1p)"
  if [ -f "$out/stamp" ] && [ "$(cat "$out/stamp")" = "$stamp" ]; then return; fi
  echo "web/deps.sh: building $name ($version)"
  local start=$SECONDS
  rm -rf "$out"
  mkdir -p "$out"
  unpack "$pkg" "$cache/$name-src"
  case $name in
    zlib) build_zlib "$cache/$name-src" "$out" ;;
    libpng) build_libpng "$cache/$name-src" "$out" "$cache/zlib" ;;
    pugixml) build_pugixml "$cache/$name-src" "$out" ;;
    sdl2) build_sdl2 "$cache/$name-src" "$out" ;;
  esac
  rm -rf "$cache/$name-src"
  echo "$stamp" >"$out/stamp"
  echo "web/deps.sh: $name built in $((SECONDS - start)) s"
}

build_one zlib zlib
# libpng is built against this zlib: a new zlib builds it again.
if [ -f "$cache/libpng/stamp" ] && [ "$cache/zlib/stamp" -nt "$cache/libpng/stamp" ]; then rm -f "$cache/libpng/stamp"; fi
build_one libpng1.6 libpng
build_one pugixml pugixml
build_one libsdl2 sdl2
