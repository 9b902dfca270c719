"""Arrangements of n things that a child can count at a glance: rows in
dice-like patterns, never overlapping."""

# Each count's dice-like rows first, then the rows a wide or tall thing
# may take instead when they let it be drawn larger.
CARD_ROWS = {
    1: [[1]], 2: [[1, 1], [2]], 3: [[1, 2], [3], [1, 1, 1]], 4: [[2, 2]],
    5: [[2, 1, 2], [3, 2]], 6: [[2, 2, 2], [3, 3]], 7: [[2, 3, 2], [2, 2, 2, 1], [3, 4]],
    8: [[3, 2, 3], [2, 2, 2, 2], [4, 4]], 9: [[3, 3, 3]], 10: [[2, 3, 3, 2], [3, 4, 3]],
}

PICTURE_ROWS = {2: [[2], [1, 1]], 5: [[2, 1, 2], [3, 2]], 10: [[3, 4, 3], [4, 3, 3]]}
# Background between neighbouring things' outlines, in units: a little over
# the 4 that keeps them apart to a child's eye, for the antialiased edges.
THING_GAP = 4.75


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


def best_rows(choices, width, height, ink, fill, border):
    """The rows, of the choices, that draw the thing's short side largest;
    the first wins a tie."""
    def short_side(rows):
        _, size = arrange_things(rows, 0, 0, width, height, ink, fill, border)
        return round(size * min(ink[2] - ink[0], ink[3] - ink[1]), 6)

    return max(choices, key=lambda rows: (short_side(rows), -choices.index(rows)))


def arrange_things(rows, x, y, width, height, ink, fill, border):
    """Ink centres and box size for rows of things inside the box, laid out
    by their drawn ink rather than their box: ink is the (x0, y0, x1, y1) of
    the thing's ink as fractions of its box, and border the width of the
    outline around it. Neighbouring outlines stay THING_GAP apart; no
    outlined ink is wider or taller than fill of its row's and column's
    share of the box."""
    columns, count_rows = max(rows), len(rows)
    ink_w, ink_h = ink[2] - ink[0], ink[3] - ink[1]
    size = min(((width - (columns - 1) * THING_GAP) / columns - 2 * border) / ink_w,
               ((height - (count_rows - 1) * THING_GAP) / count_rows - 2 * border) / ink_h,
               (fill * width / columns - 2 * border) / ink_w,
               (fill * height / count_rows - 2 * border) / ink_h)
    item_w, item_h = ink_w * size + 2 * border, ink_h * size + 2 * border
    top = y + (height - count_rows * item_h - (count_rows - 1) * THING_GAP) / 2
    spots = []
    for r, count in enumerate(rows):
        cy = top + item_h / 2 + r * (item_h + THING_GAP)
        left = x + (width - count * item_w - (count - 1) * THING_GAP) / 2
        spots += [(left + item_w / 2 + c * (item_w + THING_GAP), cy) for c in range(count)]
    return spots, size
