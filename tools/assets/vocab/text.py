"""Text in the game's font, fitted to a width by the font's own metrics."""
from xml.sax.saxutils import escape

from font_metrics import text_width

FONT = 'font-family="Andika" font-weight="bold"'
# Height of Andika's digits and capitals, in em.
CAP_EM = 0.70


def fitted_size(text, width, largest):
    return min(largest, width / text_width(text, 1))


def text(x, y, content, size, fill, extra=""):
    """Centred text with its baseline at y."""
    return (f'<text x="{x:.2f}" y="{y:.2f}" {FONT} font-size="{size:.2f}" '
            f'text-anchor="middle" fill="{fill}" {extra}>{escape(content)}</text>')


def outlined_text(x, y, content, size, fill, outline, width):
    return text(x, y, content, size, fill,
                f'stroke="{outline}" stroke-width="{width:.2f}" '
                'stroke-linejoin="round" paint-order="stroke"')
