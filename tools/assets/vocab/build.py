"""Make every vocabulary image at x1 and @2x, its manifest and contact
sheets. Run through make.sh."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

from common.contact import contact_sheet  # noqa: E402
from common.manifest import Manifest  # noqa: E402
from common.paths import IMAGES_DIR  # noqa: E402
from common.raster import render_all  # noqa: E402
import colour_check  # noqa: E402
import faces  # noqa: E402
import group_check  # noqa: E402
import outline_check  # noqa: E402
from common.number_words import picture_name  # noqa: E402

SHAPE_ORDER = ["square", "circle", "triangle", "rectangle", "oval", "star",
               "heart", "rhombus", "octagon", "pentagon"]
COUNT_WORDS = ["One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight",
               "Nine", "Ten"]


def load_design():
    with open(os.path.join(HERE, "vocab.json"), encoding="utf-8") as f:
        return json.load(f)


def families(design):
    """{family: [(name, svg, (w, h))]} for every image of the area."""
    card = tuple(design["cardSize"])
    pic = tuple(design["pictureSize"])
    out = {}
    out["numberWords"] = [(picture_name(n), faces.number_word_card(card, n), card)
                          for n in range(1, 101)]
    out["groupCards"] = [(name, faces.group_card(card, thing, n), card)
                         for name, (thing, n) in design["groupCards"].items()]
    out["countCards"] = [(f"{name}{n}", faces.group_card(card, thing, n), card)
                         for name, thing in design["countCards"].items()
                         for n in range(1, 11)]
    out["itemCards"] = [(name, faces.item_card(card, thing), card)
                        for name, thing in design["itemCards"].items()]
    out["dotCards"] = (
        [(f"dots{COUNT_WORDS[n - 1]}", faces.dots_card(card, n, design["dotColor"]), card)
         for n in range(1, 11)]
        + [(f"dotsCard{n}", faces.ten_frame_card(card, n, design["tenFrameColor"]), card)
           for n in range(0, 11)])
    strip = tuple(design["stripSize"])
    out["dotStrips"] = [(f"dots{n}", faces.dot_strip(strip, n, design["stripColor"]), strip)
                        for n in range(1, 11)]
    out["shapes"] = [(kind, faces.shape_card(card, kind, design["shapes"][kind]), card)
                     for kind in SHAPE_ORDER]
    out["colors"] = (
        [(name, faces.color_card(card, colour), card)
         for name, colour in design["colors"].items()]
        + [(f"{name}Word", faces.color_word_card(card, name, colour), card)
           for name, colour in design["colors"].items()])
    shape_pic = tuple(design["shapePictureSize"])
    hm = design["howManyShapes"]
    out["howManyShapes"] = [
        (f"{colour}{kind.capitalize()}",
         faces.coloured_shape_picture(shape_pic, kind, hm["colors"][colour]), shape_pic)
        for colour in hm["colors"] for kind in hm["shapes"]]
    out["pictures"] = [(name, faces.picture(pic, thing), pic)
                       for name, thing in design["pictures"].items()]
    out["groupPictures"] = [(name, faces.group_picture(pic, thing, n), pic)
                            for name, (thing, n) in design["groupPictures"].items()]
    digit = tuple(design["digitSize"])
    out["digits"] = [(f"{d}Digit", faces.digit(digit, d), digit) for d in range(10)]
    back = tuple(design["backSize"])
    out["cardFrames"] = ([("blankWideCard", faces.blank_card(card), card)]
                         + [(f"cardBG{i}", faces.card_back(back, i), back)
                            for i in range(1, 7)])
    return out


SHEET_BACKGROUNDS = {"digits": "#3a4a5a", "howManyShapes": "#b8b8b8",
                     "pictures": "#b8b8b8", "groupPictures": "#b8b8b8",
                     "dotStrips": "#b8b8b8"}


def write_contact_sheets(made):
    for family, images in made.items():
        width = max(size[0] for _, _, size in images)
        height = max(size[1] for _, _, size in images)
        items = [(name, os.path.join(IMAGES_DIR, f"{name}@2x.png"), *size)
                 for name, _, size in images]
        contact_sheet("vocab", family, items, width, height, scale=2,
                      background=SHEET_BACKGROUNDS.get(family, "#9fb8c8"))
    matching = [(name, os.path.join(IMAGES_DIR, f"{name}.png"), 69, 86)
                for name, _, size in made["groupCards"][:10] + made["itemCards"][:10]
                + made["cardFrames"]]
    contact_sheet("vocab", "matchingSizeX1", matching, 69, 86, scale=1)


def main():
    design = load_design()
    colour_check.check(design)
    group_check.check(design)
    outline_check.check(design)
    made = families(design)
    manifest = Manifest("vocab")
    jobs = []
    for images in made.values():
        for name, svg, (w, h) in images:
            manifest.add(name, w, h)
            jobs.append((svg, os.path.join(IMAGES_DIR, name), w, h))
    render_all(jobs)
    manifest.write()
    if "--no-sheets" not in sys.argv:
        write_contact_sheets(made)
    print(f"vocab: {len(jobs)} images, {2 * len(jobs)} files")


if __name__ == "__main__":
    main()
