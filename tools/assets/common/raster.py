"""Rasterise SVG text to the x1 and @2x PNG pair the game loads.

rsvg-convert is deterministic for a given input and optipng -strip all keeps
no timestamp, so re-running the pipeline gives byte-identical files.
"""
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor


def svg_document(body, width, height, view_box=None):
    """Wrap SVG body markup in a document of width x height units."""
    box = view_box or f"0 0 {width} {height}"
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" '
        'xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{width}" height="{height}" viewBox="{box}">{body}</svg>'
    )


def _rasterise(svg_text, out_path, pixel_width, pixel_height):
    subprocess.run(
        ["rsvg-convert", "-w", str(pixel_width), "-h", str(pixel_height),
         "-f", "png", "-o", out_path],
        input=svg_text.encode("utf-8"), check=True)
    subprocess.run(["optipng", "-quiet", "-o2", "-strip", "all", out_path],
                   check=True)


def render_pair(svg_text, out_base, width, height):
    """Write out_base + ".png" at width x height pixels and out_base +
    "@2x.png" at twice that. out_base has no extension."""
    os.makedirs(os.path.dirname(out_base), exist_ok=True)
    _rasterise(svg_text, out_base + ".png", width, height)
    _rasterise(svg_text, out_base + "@2x.png", 2 * width, 2 * height)


def render_single(svg_text, out_path, pixel_width, pixel_height):
    """One PNG at an exact pixel size (contact sheets, previews)."""
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    _rasterise(svg_text, out_path, pixel_width, pixel_height)


def render_all(jobs, workers=None):
    """Render (svg_text, out_base, width, height) jobs in parallel.

    rsvg-convert and optipng are separate processes, so threads suffice."""
    jobs = list(jobs)
    with ThreadPoolExecutor(max_workers=workers or os.cpu_count() or 2) as pool:
        for future in [pool.submit(render_pair, *job) for job in jobs]:
            future.result()
    return len(jobs)
