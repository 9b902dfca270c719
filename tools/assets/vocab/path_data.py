"""SVG path data read and written again in absolute coordinates: closed
for growing a filled shape by its stroke, squashed upright for drawing a
squashed picture's outline without a transform."""
import re

_TOKEN = re.compile(r"\s*,?\s*([MmZzLlHhVvCcSsQqTtAa]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)")
_FLAG = re.compile(r"\s*,?\s*([01])")
# Every y stays where it is.
NO_SQUASH = (1.0, 0.0)
ARGUMENTS = {"m": 2, "l": 2, "h": 1, "v": 1, "c": 6, "s": 4, "q": 4, "t": 2, "a": 7, "z": 0}


def _segments(d):
    """[(command, numbers)] of path data, every repeat spelt out; a moveto's
    extra pairs are linetos, as the path grammar says."""
    out, pos, command = [], 0, None
    d = d.rstrip()
    while pos < len(d):
        match = _TOKEN.match(d, pos)
        if match is None:
            raise ValueError(f"unreadable path data at {pos}: {d[pos:pos + 20]!r}")
        if match.group(1).isalpha():
            command, pos = match.group(1), match.end()
            if command in "Zz":
                out.append((command, []))
                continue
        elif command is None or command in "Zz":
            raise ValueError(f"number without a command in {d!r}")
        numbers = []
        for i in range(ARGUMENTS[command.lower()]):
            pattern = _FLAG if command in "Aa" and i in (3, 4) else _TOKEN
            match = pattern.match(d, pos)
            if match is None:
                raise ValueError(f"short arguments for {command} in {d!r}")
            numbers.append(float(match.group(1)))
            pos = match.end()
        out.append((command, numbers))
        if command in "Mm":
            command = "l" if command == "m" else "L"
    return out


def _absolute(command, numbers, x, y):
    """The segment's command in capitals with absolute numbers."""
    upper = command.upper()
    if command.isupper():
        return upper, numbers
    if upper == "H":
        return upper, [numbers[0] + x]
    if upper == "V":
        return upper, [numbers[0] + y]
    if upper == "A":
        return upper, numbers[:5] + [numbers[5] + x, numbers[6] + y]
    return upper, [v + (x if i % 2 == 0 else y) for i, v in enumerate(numbers)]


def path_data(d, close=True, squash=NO_SQUASH):
    """The path data in absolute coordinates, every y taken to a * y + b for
    squash (a, b); with close, every subpath closed, so that its stroke runs
    along every edge its fill has."""
    a, b = squash
    parts, x, y, start, open_subpath = [], 0.0, 0.0, (0.0, 0.0), False
    for command, numbers in _segments(d):
        upper, numbers = _absolute(command, numbers, x, y)
        if upper == "Z":
            if open_subpath:
                parts.append("Z")
            x, y = start
            open_subpath = False
            continue
        if upper == "M":
            if open_subpath and close:
                parts.append("Z")
            start = (numbers[0], numbers[1])
        if upper == "H":
            x = numbers[0]
        elif upper == "V":
            y = numbers[0]
        else:
            x, y = numbers[-2], numbers[-1]
        open_subpath = True
        parts.append(upper + " ".join(number(v) for v in _squashed(upper, numbers, a, b)))
    if open_subpath and close:
        parts.append("Z")
    return "".join(parts)


def _squashed(command, numbers, a, b):
    if (a, b) == NO_SQUASH or command == "H":
        return numbers
    if command == "V":
        return [a * numbers[0] + b]
    if command == "A":
        rx, ry, turn = numbers[:3]
        if rx != ry and turn % 180:
            raise ValueError("a turned elliptical arc cannot be squashed upright")
        return [rx, a * ry, 0.0] + numbers[3:5] + [numbers[5], a * numbers[6] + b]
    return [a * v + b if i % 2 else v for i, v in enumerate(numbers)]


def number(value):
    """A coordinate as path data and shape attributes write it."""
    return f"{value:.4f}".rstrip("0").rstrip(".")
