#!/usr/bin/env python3
"""Writes the privacy page the game ships (resources/privacy.html) from docs/privacy.md.

The page is committed; the suite runs this with --check and fails when the two differ. Only what the
privacy text uses is understood: "#" and "##" headings, paragraphs, "- " lists and `code`.
"""
import html
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
SOURCE = ROOT / "docs" / "privacy.md"
PAGE = ROOT / "resources" / "privacy.html"

STYLE = """body { font-family: Andika, sans-serif; max-width: 40em; margin: 2em auto; padding: 0 1em;
       line-height: 1.5; color: #333; background: #fffbea; }
h1 { color: #7a3e9d; } h2 { color: #2e7d32; margin-top: 1.5em; }
code { background: #f3ecd0; padding: 0 0.2em; }"""


def inline(text):
    parts = re.split(r"`([^`]*)`", text)
    return "".join(f"<code>{html.escape(p, quote=False)}</code>" if i % 2 else html.escape(p, quote=False) for i, p in enumerate(parts))


def blocks(markdown):
    block = []
    for line in markdown.splitlines():
        if line.strip():
            block.append(line)
        elif block:
            yield block
            block = []
    if block:
        yield block


def render(markdown):
    body, title = [], "Privacy"
    for block in blocks(markdown):
        first = block[0]
        if first.startswith("# "):
            title = first[2:].strip()
            body.append(f"<h1>{inline(title)}</h1>")
        elif first.startswith("## "):
            body.append(f"<h2>{inline(first[3:].strip())}</h2>")
        elif first.startswith("- "):
            items, current = [], []
            for line in block:
                if line.startswith("- ") and current:
                    items.append(" ".join(current))
                    current = []
                current.append(line[2:].strip() if line.startswith("- ") else line.strip())
            items.append(" ".join(current))
            body.append("<ul>\n" + "\n".join(f"  <li>{inline(item)}</li>" for item in items) + "\n</ul>")
        else:
            body.append(f"<p>{inline(' '.join(line.strip() for line in block))}</p>")
    return (
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        f"<title>{html.escape(title)}</title>\n<style>\n{STYLE}\n</style>\n</head>\n<body>\n"
        + "\n".join(body)
        + "\n</body>\n</html>\n"
    )


def main():
    page = render(SOURCE.read_text(encoding="utf-8"))
    if sys.argv[1:] == ["--check"]:
        if PAGE.read_text(encoding="utf-8") != page:
            sys.exit(f"{PAGE.relative_to(ROOT)} is not made from {SOURCE.relative_to(ROOT)}: run {__file__}")
        return
    PAGE.write_text(page, encoding="utf-8")


if __name__ == "__main__":
    main()
