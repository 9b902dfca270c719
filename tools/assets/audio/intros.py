"""The spoken introduction of each level: its introduction lines."""
import json
import os

from audiolib import AUDIO_TOOLS


def intro_clips():
    with open(os.path.join(AUDIO_TOOLS, "intros.json")) as f:
        return json.load(f)
