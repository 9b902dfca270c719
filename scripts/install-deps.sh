#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test (the menu entry's and the AppStream
# record's validators among them), when any is missing.
# scripts/install-deps.sh clang also installs clang with its sanitizer and fuzzer runtimes (the sanitizer
# build of scripts/test.sh --asan, scripts/monkey.sh and scripts/fuzz.sh);
# scripts/install-deps.sh xwindow the X server, window manager and X tools of the real-window test.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config python3
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libasound2-dev
  nlohmann-json3-dev libgtest-dev fonts-sil-andika
  desktop-file-utils appstream
)
case "${1:-}" in
  "") ;;
  clang) packages+=(clang libclang-rt-14-dev libfuzzer-14-dev) ;;
  xwindow) packages+=(xvfb openbox xdotool x11-apps x11-utils imagemagick) ;;
  *) echo "usage: $0 [clang|xwindow]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
