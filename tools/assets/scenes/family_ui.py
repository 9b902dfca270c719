"""Menu and level furniture: logo, buttons, switches, banners, markers,
cursor, card overlays and the promo panel."""
import re

from characters import star_points
from common.emoji import EMOJI_SIZE, emoji_body, placed
from family_sky import doc, star
from svgkit import (FONT, INK, circle, ellipse, group, outlined_text, path,
                    polygon, rect, shade, stroke, text)

LETTER_COLOURS = ["#e8483b", "#f58a1f", "#f6b81c", "#4caf50", "#2f8fe0",
                  "#8e5fd6", "#e8483b"]
GREEN = "#43b649"
DARK = "#40403f"
PROMO = "Promo/firstGradeMath"


# The rims are wide, so the words stand further apart than a space.
WORD_GAP_EM = 0.22


def wordmark(cx, cy, size):
    """'Hayloft Math' as a sticker: coloured letters, white and brown rims.
    Every layer is the same text with the same spans, laid out alike, so
    each rim sits exactly under its letters; only the paint differs."""
    letters = list("Hayloft")
    colours = LETTER_COLOURS[:len(letters)] + ["#2f8fe0"]

    def layer(paint):
        spans = "".join(f'<tspan {paint(colour)}>{letter}</tspan>'
                        for letter, colour in zip(letters, colours))
        spans += f'<tspan dx="{size * WORD_GAP_EM:.2f}" {paint(colours[-1])}> Math</tspan>'
        return (f'<text x="{cx}" y="{cy}" font-family="{FONT}" font-weight="bold" '
                f'font-size="{size}" text-anchor="middle" stroke-linejoin="round">'
                f"{spans}</text>")

    def rim(colour, width):
        return lambda _: f'fill="{colour}" stroke="{colour}" stroke-width="{width:.2f}"'

    return (layer(rim("#6b3f1f", size * 0.26)) + layer(rim("#ffffff", size * 0.16))
            + layer(lambda colour: f'fill="{colour}"'))


def hay_bale(cx, cy, w, h):
    straw = "#f2c14e"
    lines = "".join(stroke(f"M{cx - w / 2 + 8},{cy - h / 2 + y} l{w - 16},0",
                           shade(straw, -0.25), 1.6)
                    for y in range(8, int(h) - 4, 7))
    return (rect(cx - w / 2, cy - h / 2, w, h, straw, r=8)
            + lines
            + rect(cx - w / 4 - 3, cy - h / 2, 6, h, "#c0392b", r=2, width=1.5)
            + rect(cx + w / 4 - 3, cy - h / 2, 6, h, "#c0392b", r=2, width=1.5))


def logo():
    return (hay_bale(236, 138, 260, 40)
            + wordmark(236, 118, 66)
            + group(star(40, 38, face=False), "translate(412,10)")
            + group(star(30, 28, face=False), "translate(28,22)"))


def play_logo():
    return (wordmark(350, 202, 60)
            + rect(298, 216, 104, 44, GREEN, r=22, line="#ffffff", width=5)
            + rect(298, 216, 104, 44, "none", r=22, line=shade(GREEN, -0.45), width=2)
            + polygon([(341, 226), (341, 250), (363, 238)], "#ffffff",
                      line="#ffffff", width=4)
            + group(star(30, 28, face=False), "translate(548,140)")
            + group(star(24, 22, face=False), "translate(128,146)"))


def play_arrow():
    return polygon([(3, 3), (15, 13.5), (3, 24)], GREEN, line="#ffffff", width=3)


def back_button():
    return (circle(32, 32, 27, "none", line="#ffffff", width=5)
            + path("M38,18 L22,32 L38,46", "none", line="#ffffff", width=8))


def pill_button(w, h, fill, label, size, dy=0, light=0.18):
    return (rect(3, 3, w - 6, h - 6, fill, r=min(h / 2 - 3, 14), width=3)
            + rect(7, 6, w - 14, (h - 12) / 2, "#ffffff", r=8, line=False,
                   extra=f'opacity="{light}"')
            + label)


def for_parents():
    label = (text(57.5, 33, "For", 22, "#ffffff")
             + text(57.5, 58, "Parents", 22, "#ffffff"))
    return pill_button(115, 75, "#7a5bc7", label, 22)


def switch(on):
    fill = GREEN if on else "#a5a5a5"
    knob_x = 63 if on else 14
    label = text(32 if on else 46, 19.5, "ON" if on else "OFF", 14, "#ffffff")
    return (rect(2, 2, 73, 23, fill, r=11.5, width=2.5) + label
            + circle(knob_x, 13.5, 9, "#ffffff", line=shade(fill, -0.4), width=2))


def rate_button():
    stars = "".join(polygon(star_points(18 + i * 17, 42, 8, 3.8), "#ffd23f",
                            line="#b07a12", width=1.4) for i in range(5))
    return pill_button(105, 60, "#f2762e", text(52.5, 26, "Rate us", 20, "#ffffff")
                       + stars, 20)


# The parents' pages' buttons: darker fills than the child's and a fainter light, so the white words
# stay at 4.5:1 or more where they cross the light. The game draws the parents' other buttons in the
# same fills, rim and light.
PARENTS_LIGHT = 0.12


def privacy():
    return pill_button(153, 43, "#2160aa", text(76.5, 28, "Privacy Policy", 19,
                                                 "#ffffff"), 19, light=PARENTS_LIGHT)


def progress_button():
    return pill_button(130, 43, "#247032", text(65, 28, "Progress", 19, "#ffffff"), 19,
                       light=PARENTS_LIGHT)


def export_button():
    return pill_button(110, 43, "#a84814", text(55, 28, "Export", 19, "#ffffff"), 19,
                       light=PARENTS_LIGHT)


def thank_you():
    return (path("M10,2 L390,2 L382,16 L390,30 L10,30 L18,16 Z", "#e8483b", width=2.5)
            + text(200, 23, "Thank you for playing!", 19, "#ffffff"))


def hold_message():
    return text(94, 12.5, "hold for 3 seconds", 14.5, "#ffffff")


def stripes():
    bands = "".join(f'<path d="M{x},8 l30,0 l-60,92 l-30,0 Z" fill="#fff3c4"/>'
                    for x in range(0, 900, 60))
    return (rect(0, 8, 800, 92, "#ffe08a", line=False) + bands
            + rect(0, 2, 800, 8, "#d9923b", line=False)
            + rect(0, 98, 800, 8, "#d9923b", line=False))


def message_band():
    """The question band: white, most opaque in its middle, fading to nothing at
    its top and bottom, so it lies on the scenery without a line."""
    return ('<defs><linearGradient id="band" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#ffffff" stop-opacity="0"/>'
            '<stop offset="0.2" stop-color="#ffffff" stop-opacity="0.6"/>'
            '<stop offset="0.5" stop-color="#ffffff" stop-opacity="0.75"/>'
            '<stop offset="0.8" stop-color="#ffffff" stop-opacity="0.6"/>'
            '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/>'
            '</linearGradient></defs>'
            '<rect width="800" height="110" fill="url(#band)"/>')


def good_job():
    sparkles = (group(star(40, 38, face=False), "translate(2,6)")
                + group(star(40, 38, face=False), "translate(312,50)"))
    return (outlined_text(177, 70, "Good Job!", 66, "#ffd23f", "#c9541a", 14)
            + text(177, 70, "Good Job!", 66, "#ffd23f",
                   extra='stroke="#ffffff" stroke-width="2.5"')
            + sparkles)


def card_x():
    cross = "M12,8 L47,42 M47,8 L12,42"
    return (stroke(cross, "#ffffff", 16) + stroke(cross, "#e53935", 10))


def blank_card():
    return (rect(3, 3, 59, 73, "#ffffff", r=9, line=False, extra='opacity="0.85"')
            + rect(3, 3, 59, 73, "none", r=9, line="#8a8a8a", width=3,
                   extra='stroke-dasharray="8 6"'))


def underline():
    return rect(10, 54, 310, 4, "#8a8a8a", r=2, line=False, extra='opacity="0.35"')


def peek_button():
    eyes = placed(emoji_body("eyes"), 9, 13, 35, prefix="peek")
    return (rect(3, 3, 47, 53, "#ffd23f", r=14, line="#c98a12", width=3) + eyes)


def silhouette(body, colour, width):
    """Every shape of body in one colour, widened by a stroke: a rim that
    is geometry, so it renders alike at every resolution."""
    return re.sub(r'fill="[^"]*"', f'fill="{colour}" stroke="{colour}" stroke-width="{width:.3f}" '
                  'stroke-linejoin="round"', body)


def cursor_hand():
    size = 52
    body = emoji_body("backhand-index-pointing-up")
    emoji_units = EMOJI_SIZE / size
    hand = "".join(placed(layer, 4, 2, size, prefix=f"hand{i}")
                   for i, layer in enumerate([silhouette(body, "#40403f", 6.8 * emoji_units),
                                              silhouette(body, "#ffffff", 4.4 * emoji_units),
                                              body]))
    return group(hand, "rotate(-28 30 30)")


def marker(n):
    return (rect(1.5, 1.5, 17, 12, "#ffffff", r=4, line="#6d6d6d", width=1.5)
            + text(10, 12, str(n), 11 if n < 10 else 10, DARK))


def promo():
    board, frame = "#2f5d4a", "#b5793f"
    return (stroke("M14,0 L20,46 M59,0 L53,46", "#8a6a45", 3)
            + rect(4, 40, 65, 88, frame, r=8)
            + rect(10, 46, 53, 76, board, r=4, line=shade(board, -0.4), width=2)
            + text(36.5, 70, "1st", 18, "#ffffff")
            + text(36.5, 89, "Grade", 15, "#ffffff")
            + text(36.5, 110, "Math", 15, "#ffe27a")
            + group(polygon(star_points(0, 0, 13, 6), "#f8c630", width=2),
                    "translate(60,44) rotate(12)"))


def jobs():
    simple = [
        ("UI/logo", logo(), 472, 180),
        ("UI/playButtonColorLogo", play_logo(), 700, 300),
        ("UI/playArrow", play_arrow(), 18, 27),
        ("UI/backButton", back_button(), 64, 64),
        ("UI/forParentsButton", for_parents(), 115, 75),
        ("UI/onButton", switch(True), 77, 27),
        ("UI/offButton", switch(False), 77, 27),
        ("UI/rateButton", rate_button(), 105, 60),
        ("UI/privacyPolicy", privacy(), 153, 43),
        ("UI/progressButton", progress_button(), 130, 43),
        ("UI/exportButton", export_button(), 110, 43),
        ("UI/thankYou", thank_you(), 400, 32),
        ("UI/threeSecondMessage", hold_message(), 188, 15),
        ("UI/stripesWide", stripes(), 800, 108),
        ("UI/messageBG", message_band(), 800, 110),
        ("UI/goodJob", good_job(), 354, 95),
        ("UI/cardX", card_x(), 59, 50),
        ("UI/blankCard", blank_card(), 65, 79),
        ("UI/underline", underline(), 330, 60),
        ("UI/peekButton", peek_button(), 53, 59),
        ("UI/cursorHand", cursor_hand(), 59, 59),
        (PROMO, promo(), 73, 132),
    ]
    simple += [(f"UI/{n}", marker(n), 20, 15) for n in range(1, 13)]
    return [(name, doc(body, w, h), w, h) for name, body, w, h in simple]
