"""The spoken introduction of each level reads the level's introduction
lines as the level records write them, numbers in words."""
import json
import os
import re

from audiolib import REPO_ROOT
from common.number_words import spoken

INTRODUCTIONS = os.path.join(REPO_ROOT, "resources", "content", "levelIntroductions.json")


def spoken_text(lines):
    text = " ".join(line.replace("\n", " ") for line in lines if line)
    return re.sub(r"\d+", lambda m: " ".join(spoken(int(m.group()))), text)


def intro_clips():
    """{"intro1": "Welcome to Bessie's farm! Let's go!", ...}"""
    with open(INTRODUCTIONS) as f:
        levels = json.load(f)
    return {"intro" + key[len("level"):]: spoken_text([v["line1"], v["line2"], v["line3"]])
            for key, v in levels.items()}
