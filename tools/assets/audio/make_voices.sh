#!/bin/bash
# Remakes only the voice clips named, after their lines in speech.json are
# added or changed: make_voices.sh pressAndHoldToPeek [...]. The clips, their
# manifest entries, their loudness, then the recogniser hears each one
# against everything the game says. The other sounds stay as they are.
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 CLIP..." >&2
  exit 2
fi
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
python=/usr/bin/python3
export PYTHONPATH="$(dirname "$here")${PYTHONPATH:+:$PYTHONPATH}"
names="$(IFS=,; echo "$*")"

AUDIO_WORK="$(mktemp -d)"
export AUDIO_WORK
trap 'rm -rf "$AUDIO_WORK"' EXIT

cd "$here"
"$python" speech.py --only "$names"
"$python" loudness_qa.py --only "$names"
"$python" qa.py --only "$names"
