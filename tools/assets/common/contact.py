"""Contact sheets: one PNG per family of images, for looking at by eye.

Sheets go to the temporary contact folder, never into the repository."""
import base64
import math
import os
from xml.sax.saxutils import escape

from .paths import CONTACT_DIR
from .raster import render_single, svg_document


def _data_uri(path):
    with open(path, "rb") as f:
        return "data:image/png;base64," + base64.b64encode(f.read()).decode()


def contact_sheet(area, family, items, cell_width, cell_height,
                  columns=None, background="#9fb8c8", scale=1.0):
    """items: (label, png_path, width_units, height_units). Each image is
    drawn at its unit size times scale, with its label underneath."""
    items = list(items)
    columns = columns or max(1, min(10, math.ceil(math.sqrt(len(items) * 1.6))))
    rows = math.ceil(len(items) / columns)
    pad, label_h = 8, 14
    cw, ch = cell_width * scale + pad, cell_height * scale + pad + label_h
    width, height = int(columns * cw + pad), int(rows * ch + pad)
    parts = [f'<rect width="{width}" height="{height}" fill="{background}"/>']
    for i, (label, path, w, h) in enumerate(items):
        x = pad + (i % columns) * cw
        y = pad + (i // columns) * ch
        parts.append(
            f'<rect x="{x:.1f}" y="{y:.1f}" width="{cell_width * scale:.1f}" '
            f'height="{cell_height * scale:.1f}" fill="none" '
            'stroke="#ffffff" stroke-opacity="0.5" stroke-dasharray="2 2"/>')
        parts.append(
            f'<image x="{x:.1f}" y="{y:.1f}" width="{w * scale:.1f}" '
            f'height="{h * scale:.1f}" xlink:href="{_data_uri(path)}"/>')
        parts.append(
            f'<text x="{x:.1f}" y="{y + cell_height * scale + 11:.1f}" '
            'font-family="DejaVu Sans" font-size="9" fill="#102030">'
            f'{escape(label)}</text>')
    out = os.path.join(CONTACT_DIR, area, f"{family}.png")
    render_single(svg_document("".join(parts), width, height), out,
                  width, height)
    return out
