#!/bin/bash
# Regenerates every vocabulary image (cards, pictures, dots, digits, card
# backs) at x1 and @2x, with resources/Images/manifest-vocab.json.
# Contact sheets for checking by eye go to the temporary folder's contact/vocab.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
assets="$(dirname "$here")"
repo="$(dirname "$(dirname "$assets")")"
manifest="$repo/resources/Images/manifest-vocab.json"

if [ ! -f "$assets/node_modules/@iconify-json/fluent-emoji-flat/icons.json" ]; then
    (cd "$assets" && npm ci --no-audit --no-fund)
fi

# Start from nothing: whatever the previous run made goes first, so that a
# renamed image leaves no stale file behind.
if [ -f "$manifest" ]; then
    /usr/bin/python3 - "$manifest" <<'PY'
import json, os, sys
manifest = sys.argv[1]
resources = os.path.dirname(os.path.dirname(manifest))
for key in json.load(open(manifest)):
    for path in (key, key[:-len(".png")] + "@2x.png"):
        full = os.path.join(resources, path)
        if os.path.exists(full):
            os.remove(full)
os.remove(manifest)
PY
fi

PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$here/build.py" "$@"
