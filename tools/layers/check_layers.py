#!/usr/bin/env python3
"""Checks the layering of a source tree: no include cycle between its top-level folders, no folder
including one above it, no SDL header outside the platform folder, and no store compared by its name
outside the store table (the names are read from that table, so the check knows every one).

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
# The one file that writes the stores' names, as entries like {Store::ouya, "Ouya"}.
STORE_TABLE = pathlib.Path("core") / "store.cpp"
STORE_ENTRY = re.compile(r'\{\s*Store::\w+\s*,\s*"([^"]+)"\s*\}')
STRING_OR_COMMENT = re.compile(r'"(?:\\.|[^"\\\n])*"|//[^\n]*|/\*.*?\*/', re.DOTALL)


def folder_of(path, src):
    parts = path.relative_to(src).parts
    return parts[0] if len(parts) > 1 else "app"  # the entry file at the top belongs to the top floor


def scan(src):
    edges = {}  # (from, to) -> first "file:line" that makes it
    faults = []
    for path in sources(src):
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


def sources(src):
    return [p for p in sorted(src.rglob("*")) if p.suffix in (".h", ".hpp", ".cpp", ".cc") and p.is_file()]


def without_comments(text):
    """The text with every comment blanked (line breaks kept, so line numbers hold) and strings as they are."""
    def blank(match):
        found = match.group(0)
        return found if found.startswith('"') else re.sub(r"[^\n]", " ", found)
    return STRING_OR_COMMENT.sub(blank, text)


def store_name_faults(src):
    table = src / STORE_TABLE
    names = STORE_ENTRY.findall(table.read_text(errors="replace")) if table.is_file() else []
    if not names:
        return [f"{src.name}/{STORE_TABLE.as_posix()}: no store table to read the store names from"]
    quoted = "|".join(re.escape(name) for name in sorted(names, key=len, reverse=True))
    literal = rf'"({quoted})"'
    comparison = re.compile(rf'(?:==|!=)\s*{literal}|{literal}\s*(?:==|!=)|'
                            rf'\b(?:compare|find|contains|count|at|storeNamed)\s*\(\s*{literal}\s*\)')
    faults = []
    for path in sources(src):
        if path == table:
            continue
        text = without_comments(path.read_text(errors="replace"))
        for match in comparison.finditer(text):
            name = next(group for group in match.groups() if group)
            number = text.count("\n", 0, match.start()) + 1
            faults.append(f"{path.relative_to(src.parent)}:{number}: the store name \"{name}\" is compared as a string; "
                          f"compare core::Store values (the names live in src/{STORE_TABLE.as_posix()} only)")
    return faults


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
    faults += store_name_faults(src)
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"layers: {len(edges)} folder dependencies, all downward, no SDL outside src/{PLATFORM}/, "
          f"no store compared by name")
    return 0


if __name__ == "__main__":
    sys.exit(main())
