#!/bin/bash
# Regenerates every sound under resources/Audio from scratch: voices,
# effects, music, the manifest, then checks every loudness and the voices
# with a recogniser.
# Byte-identical on every run. Needs the Debian packages listed in
# LICENSES.part.md.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
audio="$(cd "$here/../../.." && pwd)/resources/Audio"
python=/usr/bin/python3
export PYTHONPATH="$(dirname "$here")${PYTHONPATH:+:$PYTHONPATH}"

AUDIO_WORK="$(mktemp -d)"
export AUDIO_WORK
trap 'rm -rf "$AUDIO_WORK"' EXIT

rm -rf "$audio"
mkdir -p "$audio"
cd "$here"
"$python" music.py &
music=$!
"$python" speech.py
"$python" effects.py
wait "$music"
"$python" manifest.py
"$python" loudness_qa.py
"$python" qa.py
