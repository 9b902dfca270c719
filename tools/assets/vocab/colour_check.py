"""Colour check: every colour item (an item card named for its colour, such
as "yellowBus") mostly shows the colour of that colour's splat card, within
a CIE ΔE2000 of 20, and shows a thing no other item card shows, so that two
cards of different colours never look alike. Prints every figure."""
from common.colour import delta_e2000, dominant_colour, hex_rgb, lab
from common.measure import render_image
from common.raster import svg_document
from faces import item_size
from things import OUTLINE_WIDTH, place, place_without_outline

MAX_DELTA_E = 20
PIXELS_PER_UNIT = 2


def colour_items(design):
    """[(item name, colour name, thing)] of the item cards named for a colour."""
    return [(name, colour, thing) for name, thing in design["itemCards"].items()
            for colour in design["colors"] if name.startswith(colour)
            and name[len(colour):][:1].isupper()]


def shown_colour(thing, size):
    """The thing as an item card shows it, size units across, outline and
    all, read only where the thing itself covers: the outline is not the
    thing's colour."""
    side = size + 2 * OUTLINE_WIDTH
    pixels = round(side * PIXELS_PER_UNIT)

    def rendered(draw):
        return render_image(svg_document(draw(thing, side / 2, side / 2, size, "c"), side, side),
                            pixels, pixels)

    return dominant_colour(rendered(place), cover=rendered(place_without_outline))


def check(design):
    items = colour_items(design)
    size = item_size(design["cardSize"])
    failures = []
    worst = 0
    for name, colour, thing in items:
        shown = shown_colour(thing, size)
        difference = delta_e2000(lab(shown), lab(hex_rgb(design["colors"][colour])))
        mark = "" if difference <= MAX_DELTA_E else "  too far"
        print(f"  {name:16} shows #{bytes(shown).hex()}, {colour} is"
              f" {design['colors'][colour]}: ΔE2000 {difference:5.1f}{mark}")
        worst = max(worst, difference)
        if mark:
            failures.append(f"{name} ΔE2000 {difference:.1f}")
        sharing = sorted(other for other, t in design["itemCards"].items()
                         if t == thing and other != name)
        if sharing:
            failures.append(f"{name} shows the same {thing} as {', '.join(sharing)}")
    print(f"colour check: {len(items)} colour items, largest ΔE2000 {worst:.1f}"
          f" (limit {MAX_DELTA_E})")
    if failures:
        raise SystemExit("colour check failed: " + "; ".join(failures))
