#!/usr/bin/env python3
"""Checks the layering of a source tree: no include cycle between its top-level folders, no folder
including one above it, and no SDL header outside the platform folder.

Usage: check_layers.py [SRC_DIR]   (default: the src/ folder of this repository)
Prints one line per fault and exits 1 when there is any."""

import pathlib
import re
import sys

# From the top floor down: a folder may include only the folders after it.
LAYERS = ["app", "autoplay", "menus", "games", "level", "effects", "input", "content", "core", "engine"]
PLATFORM = "engine"
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SDL_HEADER = re.compile(r'^SDL2?(_[a-z]+)?(\.h)?$|^SDL2?/', re.IGNORECASE)


def folder_of(path, src):
    parts = path.relative_to(src).parts
    return parts[0] if len(parts) > 1 else "app"  # the entry file at the top belongs to the top floor


def scan(src):
    edges = {}  # (from, to) -> first "file:line" that makes it
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".hpp", ".cpp", ".cc") or not path.is_file():
            continue
        here = folder_of(path, src)
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            where = f"{path.relative_to(src.parent)}:{number}"
            header = match.group(2)
            if SDL_HEADER.match(header.split("/")[-1]) or header.startswith("SDL2/"):
                if here != PLATFORM:
                    faults.append(f"{where}: SDL header <{header}> outside src/{PLATFORM}/")
                continue
            if match.group(1) == '"' and "/" in header:
                there = header.split("/")[0]
                if there != here and (src / there).is_dir():
                    edges.setdefault((here, there), where)
    return edges, faults


def find_cycles(edges):
    graph = {}
    for here, there in edges:
        graph.setdefault(here, set()).add(there)
    cycles, seen = [], set()

    def walk(node, trail):
        if node in trail:
            cycle = trail[trail.index(node):] + [node]
            key = frozenset(cycle)
            if key not in seen:
                seen.add(key)
                cycles.append(cycle)
            return
        for nxt in sorted(graph.get(node, ())):
            walk(nxt, trail + [node])

    for start in sorted(graph):
        walk(start, [])
    return cycles


def order_faults(edges):
    faults = []
    for (here, there), where in sorted(edges.items()):
        if here in LAYERS and there in LAYERS and LAYERS.index(there) <= LAYERS.index(here):
            faults.append(f"{where}: src/{here}/ includes src/{there}/, which is not below it")
    return faults


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2] / "src")
    edges, faults = scan(src)
    for cycle in find_cycles(edges):
        steps = ", ".join(f"{a} -> {b} ({edges[(a, b)]})" for a, b in zip(cycle, cycle[1:]))
        faults.append(f"include cycle: {steps}")
    faults += order_faults(edges)
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"layers: {len(edges)} folder dependencies, all downward, no SDL outside src/{PLATFORM}/")
    return 0


if __name__ == "__main__":
    sys.exit(main())
