#!/usr/bin/env bash
# Builds SDL2, SDL2_image, SDL2_mixer, SDL2_ttf and freetype for WebAssembly from Debian's source packages,
# as static libraries in one prefix: scripts/web/libraries.sh CACHE_DIR. A prefix already built with
# these recipes is kept, so only the first run pays for it.
# Only what the game uses is built: PNG pictures (stb_image), WAV and MP3 sounds (dr_mp3), TrueType text
# without shaping. Emscripten's own SDL ports would download their sources, which a build here must not.
set -euo pipefail
cache=$1
mkdir -p "$cache"
cache=$(cd "$cache" && pwd)
prefix=$cache/prefix
recipe=$(sha256sum "$0" | cut -c1-16)
stamp=$prefix/built-with-$recipe
if [ -f "$stamp" ]; then
  echo "web libraries: kept from an earlier build ($prefix)"
  exit 0
fi
rm -rf "$prefix" "$cache/src" "$cache/build"
mkdir -p "$cache/src" "$cache/build"
jobs=$(nproc)

(cd "$cache/src" && apt-get source -q libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype >/dev/null 2>"$cache/apt-source.log")
source_of() { find "$cache/src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -n 1; }

build() {
  local name=$1 source=$2
  shift 2
  echo "web libraries: $name"
  emcmake cmake -S "$source" -B "$cache/build/$name" -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$cache/build/$name.log"
  cmake --build "$cache/build/$name" -j "$jobs" >>"$cache/build/$name.log"
  cmake --install "$cache/build/$name" >>"$cache/build/$name.log"
}

build SDL2 "$(source_of libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF

build freetype "$(source_of freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

image_formats=()
for format in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do
  image_formats+=("-DSDL2IMAGE_$format=OFF")
done
build SDL2_image "$(source_of libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON "${image_formats[@]}"

build SDL2_mixer "$(source_of libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_WAVE=ON -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=OFF

build SDL2_ttf "$(source_of libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a"

touch "$stamp"
echo "web libraries: built in $prefix"
