"""Loudness check: every shipped sound, as the game decodes it, against its
kind's target loudness and the true-peak limit (EBU R128). Prints the range
of each kind and fails on any sound outside it."""
import json
import os
import sys

from audiolib import AUDIO_DIR, chosen_voices, parallel, work_dir
from loudness import TARGETS, TRUE_PEAK_LIMIT_DBTP, measure, problems

KIND_OF_STEP = {"speech": "voice", "effects": "effect", "music": "music"}


def kinds():
    """{name: kind} from the records the steps left."""
    found = {}
    for step, kind in KIND_OF_STEP.items():
        with open(os.path.join(work_dir(), step + ".json")) as f:
            found.update({name: kind for name in json.load(f)})
    return found


def main(argv):
    """With --intros or --only only those voice clips, remade on their own."""
    chosen = chosen_voices(argv)
    kind_of = {name: "voice" for name in chosen} if chosen is not None else kinds()
    names = sorted(kind_of)
    figures = dict(zip(names, parallel(
        lambda name: measure(os.path.join(AUDIO_DIR, name + ".mp3")), names)))
    failures = []
    for kind, (goal, tolerance) in TARGETS.items():
        mine = {n: f for n, f in figures.items() if kind_of[n] == kind}
        if not mine:
            continue
        loud = [f[0] for f in mine.values()]
        quietest = min(mine, key=lambda n: mine[n][0])
        loudest = max(mine, key=lambda n: mine[n][0])
        peakiest = max(mine, key=lambda n: mine[n][1])
        print(f"loudness {kind}: {len(mine)} sounds, {min(loud):.1f} ({quietest}) to"
              f" {max(loud):.1f} LUFS ({loudest}), target {goal:.0f} ± {tolerance:.0f};"
              f" highest true peak {mine[peakiest][1]:.1f} dBTP ({peakiest})")
        failures += [f"  {n}: {p}" for n in sorted(mine) for p in problems(kind, *mine[n])]
    if failures:
        raise SystemExit("loudness check failed:\n" + "\n".join(failures))
    print(f"loudness check: all {len(figures)} sounds within their targets,"
          f" true peaks below {TRUE_PEAK_LIMIT_DBTP:.0f} dBTP")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
