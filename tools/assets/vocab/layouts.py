"""Arrangements of n things that a child can count at a glance: rows in
dice-like patterns, never overlapping."""

CARD_ROWS = {
    1: [1], 2: [1, 1], 3: [1, 2], 4: [2, 2], 5: [2, 1, 2], 6: [2, 2, 2],
    7: [2, 3, 2], 8: [3, 2, 3], 9: [3, 3, 3], 10: [2, 3, 3, 2],
}

PICTURE_ROWS = {2: [2], 5: [2, 1, 2], 10: [3, 4, 3]}


def arrange(rows, x, y, width, height, fill=0.86):
    """Centres and item size for rows of items inside the box. Items sit on
    a grid of equal cells so neighbours never touch."""
    columns = max(rows)
    cell = min(width / columns, height / len(rows))
    size = cell * fill
    row_gap = height / len(rows)
    spots = []
    for r, count in enumerate(rows):
        cy = y + row_gap * (r + 0.5)
        row_width = count * cell
        for c in range(count):
            cx = x + (width - row_width) / 2 + cell * (c + 0.5)
            spots.append((cx, cy))
    return spots, size
