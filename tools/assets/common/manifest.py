"""The manifest of one image area: resource path of every x1 file and its
size in canvas units, which the game's asset test checks."""
import json
import os

from .paths import IMAGES_DIR


class Manifest:
    def __init__(self, area):
        self.area = area
        self.entries = {}

    def add(self, name, width, height):
        """name is relative to Images/ without extension, e.g. "UI/logo"."""
        key = f"Images/{name}.png"
        if key in self.entries and self.entries[key] != [width, height]:
            raise ValueError(f"{key} made at two sizes")
        self.entries[key] = [width, height]

    def write(self):
        path = os.path.join(IMAGES_DIR, f"manifest-{self.area}.json")
        os.makedirs(IMAGES_DIR, exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(dict(sorted(self.entries.items())), f, indent=1)
            f.write("\n")
        return path
