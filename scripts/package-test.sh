#!/usr/bin/env bash
# Builds the Debian package from the release build, installs it, starts the installed game headless from
# its installed path, and removes it again. Run as root (CI) or with sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target hayloft hayloft_icons
(cd build/release && cpack -G DEB >/dev/null)
package="$(ls build/release/hayloft_*.deb | head -n 1)"
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "./$package" >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"  # the installed game must not rely on the current folder
/usr/bin/hayloft --version
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy /usr/bin/hayloft --headless --run-ms 3000 --screenshot x.png --data-dir saves
test -s x.png && test -s saves/levelData.txt && test -s saves/savedData.txt
for file in /usr/share/applications/hayloft.desktop /usr/share/icons/hicolor/256x256/apps/hayloft.png \
            /usr/share/icons/hicolor/scalable/apps/hayloft.svg /usr/share/metainfo/io.github.hayloft.hayloftmath.metainfo.xml \
            /usr/share/hayloft/settings.json /usr/share/hayloft/privacy.html; do
  test -f "$file" || { echo "package-test: $file is not installed"; exit 1; }
done
# The installed menu entry starts the installed game by its full path, and still validates.
grep -qx 'Exec=/usr/bin/hayloft' /usr/share/applications/hayloft.desktop || { echo "package-test: the menu entry does not start /usr/bin/hayloft"; exit 1; }
if desktop-file-validate /usr/share/applications/hayloft.desktop 2>&1 | grep -v ': hint: ' | grep .; then
  echo "package-test: the installed menu entry does not validate"
  exit 1
fi
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get remove -y -q hayloft >/dev/null
if [ -e /usr/bin/hayloft ] || [ -e /usr/share/hayloft ]; then
  echo "package-test: the package left files behind"
  exit 1
fi
echo "package-test: $(basename "$package") installs, runs from /usr/bin and removes cleanly"
