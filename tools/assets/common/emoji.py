"""Fluent Emoji (flat style, MIT) SVG bodies from the iconify JSON package."""
import functools
import json
import os
import re

from .paths import NODE_MODULES

PACKAGE_DIR = os.path.join(NODE_MODULES, "@iconify-json", "fluent-emoji-flat")
EMOJI_SIZE = 32


@functools.lru_cache(maxsize=1)
def _icon_set():
    with open(os.path.join(PACKAGE_DIR, "icons.json"), encoding="utf-8") as f:
        return json.load(f)


def emoji_names():
    return sorted(_icon_set()["icons"])


def emoji_body(name):
    """The SVG body (32 x 32 view box) of an emoji by its iconify name."""
    icons = _icon_set()
    aliases = icons.get("aliases", {})
    while name not in icons["icons"] and name in aliases:
        name = aliases[name]["parent"]
    if name not in icons["icons"]:
        raise KeyError(f"no such emoji: {name}")
    return icons["icons"][name]["body"]


def unique_ids(body, prefix):
    """Prefix every id and its references, so the same emoji can be placed
    several times (or recoloured differently) in one document."""
    ids = set(re.findall(r'\bid="([^"]+)"', body))
    for old in sorted(ids, key=len, reverse=True):
        new = f"{prefix}-{old}"
        body = re.sub(rf'\bid="{re.escape(old)}"', f'id="{new}"', body)
        body = re.sub(rf'url\(#{re.escape(old)}\)', f'url(#{new})', body)
        body = re.sub(rf'href="#{re.escape(old)}"', f'href="#{new}"', body)
    return body


def placed(body, x, y, size, prefix=None, flip=False):
    """The emoji body scaled to size units with its top-left at (x, y)."""
    if prefix:
        body = unique_ids(body, prefix)
    scale = size / EMOJI_SIZE
    if flip:
        transform = (f"translate({x + size:.3f} {y:.3f}) "
                     f"scale({-scale:.5f} {scale:.5f})")
    else:
        transform = f"translate({x:.3f} {y:.3f}) scale({scale:.5f})"
    return f'<g transform="{transform}">{body}</g>'
