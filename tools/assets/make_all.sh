#!/usr/bin/env bash
# Regenerates every image and sound of the game from scratch, then the licence record.
# Installs what each area's pipeline needs first (Debian packages, then the npm package of pictures).
# Not part of the game's build: the outputs are committed under resources/.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
areas=(vocab scenes audio)

licence_parts=()
for area in "${areas[@]}"; do licence_parts+=("$here/$area/LICENSES.part.md"); done
# The font is copied by the build, not made here; its licence ships all the same.
licence_parts+=("$here/font/LICENSES.part.md")
packages=$(sed -n 's/^Debian packages: *//p' "${licence_parts[@]}" | tr ' ' '\n' | sort -u | tr '\n' ' ')
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
missing=()
for package in $packages; do
  # A machine with its own Node.js keeps it: Debian's npm would conflict with it.
  if { [ "$package" = nodejs ] || [ "$package" = npm ]; } && command -v npm >/dev/null; then continue; fi
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
(cd "$here" && npm ci --no-audit --no-fund)

for area in "${areas[@]}"; do
  echo "== $area"
  bash "$here/$area/make.sh"
done

{
  echo "# Licences of the game's images, font and sounds"
  echo
  echo "Every image and sound under resources/ is made by tools/assets/ from the sources"
  echo "below; the fonts are copied from Debian by the build. The game's own code and"
  echo "drawings are under the MIT licence in LICENSE."
  for part in "${licence_parts[@]}"; do
    echo
    cat "$part"
  done
} > "$repo/resources/LICENSES.md"
echo "resources/LICENSES.md written"
