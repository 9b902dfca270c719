"""Jobs for the level-select characters, their eyelids and walking icons."""
from characters import CHARACTERS, EYELID_MARGIN, HEIGHT, PROMO, WIDTH
from fit import fit_inside
from svgkit import boxes_box, group

ICON_WIDTH, ICON_HEIGHT = 49, 50
# Characters drawn looking left are mirrored for the walk, which goes right.
FACING_LEFT = {"Bessie", "Pinkie", "Cordelia", "Albert", "Lydia", "Louie",
               "Steve", "Henrietta"}


def _svg(body, width, height, view_box, extra=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" '
            'xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width}" height="{height}" viewBox="{view_box}" {extra}>'
            f"{body}</svg>")


def picture(draw, eyes):
    return _svg(draw("".join(e.open() for e in eyes)), WIDTH, HEIGHT,
                f"0 0 {WIDTH} {HEIGHT}")


def fitted(draw):
    """The drawing kept clear of the picture's edges, and the Fit that does it."""
    fit = fit_inside(draw(""), WIDTH, HEIGHT)
    return (lambda eyes: group(draw(eyes), fit.transform())), fit


def eyelid(draw, eyes, fit):
    """The closed-eyed drawing cropped to the eyes: laid over the picture at
    the same spot it replaces exactly the open eyes."""
    x, y, w, h = boxes_box([fit.box(*e.box()) for e in eyes], EYELID_MARGIN)
    body = draw("".join(e.sleeping() for e in eyes))
    return _svg(body, w, h, f"{x:.2f} {y:.2f} {w} {h}"), (x, y, w, h)


def icon(name, draw, eyes, box):
    x, y, w, h = box
    body = draw("".join(e.open() for e in eyes))
    if name in FACING_LEFT:
        body = f'<g transform="translate({WIDTH},0) scale(-1,1)">{body}</g>'
        x = WIDTH - x - w
    return _svg(body, ICON_WIDTH, ICON_HEIGHT, f"{x} {y} {w} {h}",
                'preserveAspectRatio="xMidYMax meet"')


def jobs():
    """(image name, svg, width, height) for every image of this family, and
    the eyelid placements (name -> (width, height, x, y) from the centre)."""
    out, placements = [], {}
    for number, name, drawing, eyes, box in CHARACTERS:
        draw, fit = fitted(drawing)
        out.append((f"UI/selection{number}", picture(draw, eyes), WIDTH, HEIGHT))
        svg, (x, y, w, h) = eyelid(draw, eyes, fit)
        out.append((f"UI/eyelids{number}", svg, w, h))
        placements[name] = (f"eyelids{number}", w, h,
                            round(x + w / 2 - WIDTH / 2, 2),
                            round(y + h / 2 - HEIGHT / 2, 2))
        out.append((f"UI/worldIcon{number}", icon(name, draw, eyes, fit.rect(*box)),
                    ICON_WIDTH, ICON_HEIGHT))
    number, _, drawing = PROMO
    draw, _ = fitted(drawing)
    out.append((f"UI/selection{number}", picture(draw, []), WIDTH, HEIGHT))
    return out, placements
