"""resources/Audio/manifest.json: every sound with what it says (null for
effects and music) and its length, from the records the steps left."""
import json
import os
import sys

from audiolib import AUDIO_DIR, work_dir

STEPS = ("speech", "effects", "music")


def main():
    entries = {}
    for step in STEPS:
        with open(os.path.join(work_dir(), step + ".json")) as f:
            for name, entry in json.load(f).items():
                if name in entries:
                    raise SystemExit(f"{name} made by two steps")
                entries[name] = entry
    made = {f[:-4] for f in os.listdir(AUDIO_DIR) if f.endswith(".mp3")}
    if made != set(entries):
        raise SystemExit(f"files and records differ: {sorted(made ^ set(entries))}")
    manifest = {f"Audio/{name}.mp3": entries[name] for name in sorted(entries)}
    with open(os.path.join(AUDIO_DIR, "manifest.json"), "w") as f:
        json.dump(manifest, f, indent=1)
        f.write("\n")
    print(f"manifest: {len(manifest)} sounds")


if __name__ == "__main__":
    sys.exit(main())
