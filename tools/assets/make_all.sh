#!/usr/bin/env bash
# Regenerates every image and sound of the game from scratch, then the licence record.
# Installs what each area's pipeline needs first (Debian packages, then the npm package of pictures).
# Not part of the game's build: the outputs are committed under resources/.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
areas=(vocab scenes audio)

packages=$(sed -n 's/^Debian packages: *//p' "${areas[@]/%//LICENSES.part.md}" 2>/dev/null | tr ' ' '\n' | sort -u | tr '\n' ' ')
packages=${packages:-}
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
missing=()
for package in $packages; do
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
  echo "Every asset under resources/ is made by tools/assets/ from the sources below."
  for area in "${areas[@]}"; do
    echo
    cat "$here/$area/LICENSES.part.md"
  done
} > "$repo/resources/LICENSES.md"
echo "resources/LICENSES.md written"
