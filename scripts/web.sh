#!/usr/bin/env bash
# Builds the game for web browsers into build/web/site/, a folder any static web server can serve:
#   scripts/web.sh            installs what is missing (Debian packages), builds SDL and its libraries from
#                             Debian's source packages once (kept in build/web-libraries/), then the game
#   scripts/web.sh --serve    the same, then serves the site on 127.0.0.1 and prints its address
set -euo pipefail
cd "$(dirname "$0")/.."
serve=0
case "${1:-}" in
  "") ;;
  --serve) serve=1 ;;
  *) echo "usage: scripts/web.sh [--serve]" >&2; exit 2 ;;
esac

scripts/install-deps.sh web
# Debian's emscripten finds its JavaScript modules (acorn) only in Debian's own node module folder.
export NODE_PATH=/usr/share/nodejs
bash scripts/web/libraries.sh build/web-libraries

# The compact level paths and game records are made by the desktop build's packer (a build tool, not
# part of the site); without them the game reads the JSON, only slower.
if [ ! -f resources/content/gameDetails.pack ] || [ ! -f resources/content/levelPaths.pack ]; then
  scripts/install-deps.sh
  cmake --preset release >/dev/null
  cmake --build --preset release --target hayloft_content_packs -j "$(nproc)" >/dev/null
fi

cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)"

site=build/web/site
rm -rf "$site"
mkdir -p "$site"
cp build/web/hayloft.js build/web/hayloft.wasm build/web/hayloft.data packaging/web/index.html "$site/"
cp resources/Images/UI/playButtonColorLogo@2x.png "$site/start.png"
# The privacy page the parents' menu opens stands beside the game's own page.
cp resources/privacy.html "$site/"

# The game's other files, packed on their own: the page loads them after the first frame.
rest=build/web/rest-files
rm -rf "$rest"
cp -r resources "$rest"
grep -v '^#' packaging/web/first_frame_files.txt | while read -r file; do rm -rf "${rest:?}/$file"; done
(cd "$site" && python3 /usr/share/emscripten/tools/file_packager.py rest.data --preload "../rest-files@/resources" \
  --js-output=rest.js --no-node 2>&1 | { grep -v -e FORCE_FILESYSTEM -e "^$" || true; })
echo "web: the site is in $site ($(du -sh "$site" | cut -f1))"

if [ "$serve" -eq 1 ]; then
  port=${HAYLOFT_WEB_PORT:-8080}
  echo "web: serving http://127.0.0.1:$port/ (Ctrl+C stops)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
fi
