"""Render every scene image (menus, level pictures, sky, characters,
presenter, celebration) at x1 and @2x, write the manifest and the contact
sheets."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

from common.manifest import Manifest  # noqa: E402
from common.paths import CONTACT_DIR, IMAGES_DIR  # noqa: E402
from common.raster import render_all  # noqa: E402

import edge_check  # noqa: E402
import family_backgrounds  # noqa: E402
import family_characters  # noqa: E402
import family_faces  # noqa: E402
import family_sky  # noqa: E402
import family_ui  # noqa: E402
import presenter  # noqa: E402
import previews  # noqa: E402

FAMILIES = {"backgrounds": family_backgrounds, "sky": family_sky,
            "ui": family_ui, "presenter": presenter, "faces": family_faces}


def collect():
    jobs, placements = family_characters.jobs()
    families = {"characters": [j[0] for j in jobs]}
    for family, module in FAMILIES.items():
        family_jobs = module.jobs()
        families[family] = [j[0] for j in family_jobs]
        jobs += family_jobs
    return jobs, families, placements


def main():
    jobs, families, placements = collect()
    names = [j[0] for j in jobs]
    duplicates = {n for n in names if names.count(n) > 1}
    if duplicates:
        raise SystemExit(f"made twice: {sorted(duplicates)}")
    render_all((svg, os.path.join(IMAGES_DIR, name), w, h)
               for name, svg, w, h in jobs)
    manifest = Manifest("scenes")
    for name, _, w, h in jobs:
        manifest.add(name, w, h)
    manifest.write()
    edge_check.check(names)
    sizes = {name: (w, h) for name, _, w, h in jobs}
    previews.write_all(families, sizes, placements)
    with open(os.path.join(CONTACT_DIR, "scenes", "eyelids.json"), "w") as f:
        json.dump(placements, f, indent=1)


if __name__ == "__main__":
    main()
