"""Measuring rendered pictures: where a drawing puts ink, which colours it
shows, how close it comes to its picture's edges."""
import io
import subprocess

from PIL import Image

from .raster import svg_document


def render_image(svg_text, pixel_width, pixel_height):
    """The SVG rasterised to an RGBA image in memory."""
    png = subprocess.run(
        ["rsvg-convert", "-w", str(pixel_width), "-h", str(pixel_height), "-f", "png"],
        input=svg_text.encode("utf-8"), check=True, capture_output=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def drawn_box(body, x, y, width, height, pixels_per_unit=2):
    """(x0, y0, x1, y1) in units of everything body draws inside the window
    (x, y, width, height), or None when it draws nothing there."""
    image = render_image(
        svg_document(body, width, height, f"{x} {y} {width} {height}"),
        round(width * pixels_per_unit), round(height * pixels_per_unit))
    box = image.getchannel("A").getbbox()
    if box is None:
        return None
    return tuple(round(v / pixels_per_unit + offset, 2)
                 for v, offset in zip(box, (x, y, x, y)))


def edge_gaps(path):
    """{side: clear pixels between the picture's ink and that edge}, 0 where
    ink lies on the edge row or column."""
    alpha = Image.open(path).convert("RGBA").getchannel("A")
    width, height = alpha.size
    box = alpha.getbbox() or (width, height, 0, 0)
    return {"left": box[0], "top": box[1], "right": width - box[2], "bottom": height - box[3]}
