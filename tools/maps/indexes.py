"""The three index pictures: TTN5 blocks, TTN10 sections and TK25 sheets."""
import math

import numpy as np

import draw
import finder_data
import geo
import index_data as data
import layout
from draw import CONDENSED, SANS

BLACK = (0, 0, 0)
WHITE = (1, 1, 1)
GRID_GREY = (0.55, 0.55, 0.55)
BORDER_GREY = (0.42, 0.42, 0.42)
FILL_GREY = (0.84, 0.84, 0.84)
PURPLE = (128 / 255, 0, 128 / 255)
SLIVER_FONT = 8.5


def slovenia_outline(extract):
    """Exterior rings of Slovenia's land, in typed grid coordinates."""
    rings = []
    for polygon in extract["land"]["SVN"]:
        lon, lat = np.array(polygon[0]).T
        y, x = geo.wgs84_to_grid(lon, lat)
        if len(y) > 50:
            rings.append(list(zip(y, x)))
    return rings


def split_name(c, name, max_width):
    """One line when the name fits, else two lines split at the blank nearest its middle."""
    if c.text_width(name) <= max_width or " " not in name:
        return [name]
    words = name.split(" ")
    best = None
    for i in range(1, len(words)):
        lines = [" ".join(words[:i]), " ".join(words[i:])]
        worst = max(c.text_width(t) for t in lines)
        if best is None or worst < best[0]:
            best = (worst, lines)
    return best[1]


def block_name(c, x0, y0, x1, y1, name, size=10.5, colour=BLACK, halo=None):
    """A block name in condensed capitals, centred in the box, shrunk when too wide."""
    width = x1 - x0 - 6
    while True:
        c.font(size, CONDENSED, bold=True)
        lines = split_name(c, name, width)
        if max(c.text_width(t) for t in lines) <= width or size <= 7:
            break
        size -= 0.5
    cap = c.cap_height()
    gap = cap * 1.55
    cy = (y0 + y1) / 2 - gap * (len(lines) - 1) / 2
    for i, t in enumerate(lines):
        c.text_centred((x0 + x1) / 2, cy + i * gap, t, colour, halo=halo, cap_height=cap)


def hollow_arrow(c, tail_x, tip_x, y):
    """A small hollow arrow pointing west from tail_x to tip_x."""
    head = 5.0
    shaft = 1.6
    wing = 3.6
    pts = [(tip_x, y), (tip_x + head, y - wing), (tip_x + head, y - shaft),
           (tail_x, y - shaft), (tail_x, y + shaft), (tip_x + head, y + shaft),
           (tip_x + head, y + wing)]
    c.polyline(pts, closed=True)
    c.fill(WHITE)
    c.polyline(pts, closed=True)
    c.stroke(BLACK, 0.9)


class BlockIndex:
    """The drawing shared by the TTN5 and TTN10 indexes."""

    def __init__(self, size, grid, extract, letter_y, filled):
        self.c = draw.Canvas(*size)
        self.filled = set(filled)
        self.grid = grid
        self.extract = extract
        self.letter_y = letter_y
        self.blocks = data.ttn5_index_blocks(finder_data.ttn5_blocks())

    def box(self, first, last):
        (c0, r0), (c1, r1) = data.cell(first), data.cell(last)
        g = self.grid
        return g.column_x(c0), g.row_top(max(r0, r1)), g.column_x(c1 + 1), g.row_bottom(min(r0, r1))

    def fill(self, label):
        x0, y0, x1, y1 = self.box(label, label)
        self.c.rect(x0, y0, x1 - x0, y1 - y0)
        self.c.fill(FILL_GREY)

    def dashed_grid(self):
        c, g = self.c, self.grid
        for x in g.xs:
            c.line(x + 0.5, g.ys[0], x + 0.5, g.ys[-1], GRID_GREY, 1.0, [2, 2])
        for y in g.ys:
            c.line(g.xs[0], y + 0.5, g.xs[-1], y + 0.5, GRID_GREY, 1.0, [2, 2])

    def border(self, colour=BORDER_GREY, width=1.1):
        c, g = self.c, self.grid
        for ring in slovenia_outline(self.extract):
            c.polyline([g.pixel(y, x) for y, x in ring], closed=True)
            c.stroke(colour, width)

    def outline(self, x0, y0, x1, y1, dashed_edges=()):
        """Solid black outline; its horizontal edges at the pixel rows dashed_edges are
        drawn long-dashed."""
        c = self.c
        for (ax, ay, bx, by) in [(x0, y0, x1, y0), (x1, y0, x1, y1), (x1, y1, x0, y1), (x0, y1, x0, y0)]:
            dash = [7, 4] if (ay == by and ay in dashed_edges) else None
            c.line(ax + 0.5, ay + 0.5, bx + 0.5, by + 0.5, BLACK, 1.3, dash)

    def blocks_and_names(self, dashed_edges=()):
        """Outlines first, names after, so that no outline runs across a name."""
        boxes = []
        for (col, row), name in sorted(self.blocks.items()):
            label = data.LETTERS[col] + str(19 + row)
            boxes.append((self.box(label, label), name, FILL_GREY if label in self.filled else WHITE))
        for first, last, name in data.WIDE_BLOCKS:
            boxes.append((self.box(first, last), name, WHITE))
        for first, last, name in data.SLIVER_BLOCKS:
            boxes.append((self.box(first, last), None, None))
        for (x0, y0, x1, y1), _, _ in boxes:
            self.outline(x0, y0, x1, y1, dashed_edges)
        for (x0, y0, x1, y1), name, ground in boxes:
            if name:
                block_name(self.c, x0, y0, x1, y1, name, halo=ground)
        self.sliver_names()

    def sliver_names(self):
        """Names of the sliver blocks in the cell east of them, with arrows to them."""
        c, g = self.c, self.grid
        by_row = {}
        for first, last, name in data.SLIVER_BLOCKS:
            by_row.setdefault(data.cell(first)[1], []).append((first, last, name))
        east = g.column_x(13)
        right = g.column_x(14)
        for row, entries in by_row.items():
            top, bottom = g.row_top(row), g.row_bottom(row)
            lines = []
            for first, last, name in entries:
                (x0, _, x1, _) = self.box(first, last)
                c.font(SLIVER_FONT, CONDENSED, bold=True)
                parts = split_name(c, name, right - east - 15)
                lines.append((x1, parts))
            total = sum(len(p) for _, p in lines)
            c.font(SLIVER_FONT, CONDENSED, bold=True)
            cap = c.cap_height()
            gap = (bottom - top) / (total + 1)
            i = 1
            for sliver_east, parts in lines:
                y_first = top + gap * i
                hollow_arrow(c, east + 9, sliver_east - 1.5, round(y_first) + 0.5)
                for t in parts:
                    c.text(east + 12, top + gap * i + cap / 2, t, halo=WHITE, halo_width=2.5)
                    i += 1

    def column_letters(self, size=19):
        c, g = self.c, self.grid
        for col, letter in enumerate(data.LETTERS):
            w = g.xs[col + 1] - g.xs[col]
            c.font(size if w > 30 else 11, SANS, bold=True)
            c.text_centred((g.xs[col] + g.xs[col + 1]) / 2, self.letter_y, letter)


def ttn5(extract, path):
    grid = layout.IndexGrid(55, [65] + [72] * 10 + [7, 10, 73], 55, 632)
    m = BlockIndex((946, 649), grid, extract, letter_y=36, filled=data.TTN5_FILLED)
    for label in data.TTN5_FILLED:
        m.fill(label)
    m.dashed_grid()
    m.border()
    m.blocks_and_names()
    m.column_letters()
    c = m.c
    c.font(17, SANS, bold=True)
    for row in range(12):
        t = str(19 + row)
        c.text(48 - c.text_width(t), (grid.row_top(row) + grid.row_bottom(row)) / 2 + c.cap_height() / 2, t)
    return m.c


def ttn10(extract, path):
    grid = layout.IndexGrid(61, [63] + [71] * 10 + [7, 10, 70], 51, 619)
    m = BlockIndex((938, 638), grid, extract, letter_y=32, filled=data.TTN10_FILLED)
    for label in data.TTN10_FILLED:
        m.fill(label)
    m.dashed_grid()
    m.border()
    mid_lines = {grid.row_top(south) for south, north, _ in data.TTN10_BANDS}
    m.blocks_and_names(dashed_edges=mid_lines)
    m.column_letters()
    c = m.c
    c.font(17, SANS, bold=True)
    for south, north, band in data.TTN10_BANDS:
        y = grid.row_top(south)
        c.text(54 - c.text_width(band), y + c.cap_height() / 2, band)
    return m.c


def tk25(extract, path, visible=(948, 645), margin=14):
    records, _, _ = finder_data.tk25_records()
    sheets = data.tk25_index_sheets(records)

    def edge_points(col, row, steps=6):
        """The cell's outline, its meridians and parallels sampled along their length."""
        (w, s), (e, n) = layout.tk25_corner(col, row), layout.tk25_corner(col + 1, row + 1)
        t = np.linspace(0, 1, steps + 1)
        lon = np.concatenate([w + (e - w) * t, np.full(steps, e), e - (e - w) * t[1:], np.full(steps - 1, w)])
        lat = np.concatenate([np.full(steps + 1, s), s + (n - s) * t[1:], np.full(steps, n), n - (n - s) * t[1:-1]])
        return geo.bessel_to_grid(lon, lat)

    outlines = {k: edge_points(*k) for k in sheets}
    ys = np.concatenate([o[0] for o in outlines.values()])
    xs = np.concatenate([o[1] for o in outlines.values()])
    scale = min((visible[0] - 2 * margin) / (ys.max() - ys.min()),
                (visible[1] - 2 * margin) / (xs.max() - xs.min()))
    ox = (visible[0] - scale * (ys.max() - ys.min())) / 2 - scale * ys.min()
    oy = (visible[1] - scale * (xs.max() - xs.min())) / 2 + scale * xs.max()

    def px(y, x):
        return ox + scale * np.asarray(y), oy - scale * np.asarray(x)

    c = draw.Canvas(953, 650)
    for k, number in sheets.items():
        if number == data.TK25_FILLED:
            c.polyline(zip(*px(*outlines[k])), closed=True)
            c.fill(FILL_GREY)
    for ring in slovenia_outline(extract):
        y, x = np.array(ring).T
        c.polyline(zip(*px(y, x)), closed=True)
        c.stroke(PURPLE, 1.3)
    for k in sheets:
        c.polyline(zip(*px(*outlines[k])), closed=True)
        c.stroke(BLACK, 1.0)
    c.font(12, CONDENSED, bold=True)
    for (col, row), number in sheets.items():
        (w, s), (e, n) = layout.tk25_corner(col, row), layout.tk25_corner(col + 1, row + 1)
        cx, cy = px(*geo.bessel_to_grid((w + e) / 2, (s + n) / 2))
        ground = FILL_GREY if number == data.TK25_FILLED else WHITE
        c.text_centred(float(cx), float(cy), number, halo=ground, halo_width=2.5)
    return c, scale
