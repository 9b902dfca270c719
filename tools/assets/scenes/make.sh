#!/usr/bin/env bash
# Regenerates every scene image (menus, level pictures, sky, characters,
# presenter, celebration) under resources/Images from scratch.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
assets="$(dirname "$here")"
repo="$(dirname "$(dirname "$assets")")"
manifest="$repo/resources/Images/manifest-scenes.json"

if [ ! -d "$assets/node_modules/@iconify-json/fluent-emoji-flat" ]; then
  npm ci --prefix "$assets" --no-audit --no-fund
fi

# Start from nothing: remove what the previous run made.
if [ -f "$manifest" ]; then
  /usr/bin/python3 - "$manifest" "$repo/resources" <<'PY'
import json, os, sys
manifest, resources = sys.argv[1], sys.argv[2]
for key in json.load(open(manifest)):
    base = os.path.join(resources, key[:-len(".png")])
    for path in (base + ".png", base + "@2x.png"):
        if os.path.exists(path):
            os.remove(path)
PY
fi

/usr/bin/python3 "$here/build.py"
