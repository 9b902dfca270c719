#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test (the menu entry's and the AppStream
# record's validators among them), when any is missing.
# scripts/install-deps.sh clang also installs clang with its sanitizer and fuzzer runtimes (the sanitizer
# build of scripts/test.sh --asan, scripts/monkey.sh and scripts/fuzz.sh);
# scripts/install-deps.sh xwindow the X server, window manager and X tools of the real-window test;
# scripts/install-deps.sh web the WebAssembly compiler of scripts/web.sh, with apt's source packages on;
# scripts/install-deps.sh browser the browser and npm of the web build's browser test.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config python3
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libasound2-dev
  nlohmann-json3-dev libgtest-dev fonts-sil-andika fonts-dejavu-core
  desktop-file-utils appstream
)
case "${1:-}" in
  "") ;;
  clang) packages+=(clang libclang-rt-14-dev libfuzzer-14-dev) ;;
  xwindow) packages+=(xvfb openbox xdotool x11-apps x11-utils imagemagick) ;;
  web) packages+=(emscripten node-acorn dpkg-dev gzip) ;;
  browser)
    packages+=(chromium)
    # A node from elsewhere brings its own npm, which Debian's would clash with.
    command -v npm >/dev/null || packages+=(npm)
    ;;
  *) echo "usage: $0 [clang|xwindow|web|browser]" >&2; exit 2 ;;
esac

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi

# The web build compiles its libraries from Debian's source packages, which apt fetches only once its
# sources list them.
sources_changed=0
if [ "${1:-}" = web ] && ! apt-get indextargets --format '$(IDENTIFIER)' 2>/dev/null | grep -qx 'Sources'; then
  for list in /etc/apt/sources.list.d/debian.sources; do
    [ -f "$list" ] && "${sudo[@]}" sed -i -E 's/^Types: deb$/Types: deb deb-src/' "$list"
  done
  if [ -f /etc/apt/sources.list ]; then
    "${sudo[@]}" sed -i -E 's/^deb (http[^ ]+ [^ ]+ .*)$/deb \1\ndeb-src \1/' /etc/apt/sources.list
  fi
  sources_changed=1
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  [ "$sources_changed" -eq 1 ] && "${sudo[@]}" apt-get update -q
  exit 0
fi

echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
