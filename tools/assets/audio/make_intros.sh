#!/bin/bash
# Remakes only the level introductions' voices, after their lines change in
# resources/content/levelIntroductions.json: the clips, their manifest
# entries, their loudness, then the recogniser hears each one against
# everything the game says. The other sounds stay as they are.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
python=/usr/bin/python3
export PYTHONPATH="$(dirname "$here")${PYTHONPATH:+:$PYTHONPATH}"

AUDIO_WORK="$(mktemp -d)"
export AUDIO_WORK
trap 'rm -rf "$AUDIO_WORK"' EXIT

cd "$here"
"$python" speech.py --intros
"$python" loudness_qa.py --intros
"$python" qa.py --intros
