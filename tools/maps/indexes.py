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


NAME_SIZE = 10.5
# How far a name may be narrowed to stay at the height of its neighbours: below this a
# cut looks wrong beside the others and the name is made smaller instead.
MIN_SQUEEZE = 0.8
KNOCKOUT = 2.0   # pixels of ground kept clear of the border around a name's ink


def block_name(c, x0, y0, x1, y1, name, size=NAME_SIZE):
    """A block name in condensed capitals centred in its box, as a list of lines: one
    line, or two at a blank; too wide still, the face is narrowed at the same height."""
    width = x1 - x0 - 6
    while True:
        c.font(size, CONDENSED, bold=True)
        lines = split_name(c, name, width)
        squeeze = min(1.0, width / max(c.text_width(t) for t in lines))
        if squeeze >= MIN_SQUEEZE or size <= 7:
            break
        size -= 0.5
    c.font(size, CONDENSED, bold=True)
    cap = c.cap_height()
    gap = cap * 1.55
    cy = (y0 + y1) / 2 - gap * (len(lines) - 1) / 2
    return [draw.Text.centred(c, (x0 + x1) / 2, cy + i * gap, t, size, CONDENSED, bold=True,
                              squeeze=squeeze, cap=cap)
            for i, t in enumerate(lines)]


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

    def border(self, names, colour=BORDER_GREY, width=1.1):
        """The national border, knocked out under the names."""
        c, g = self.c, self.grid
        with c.outside([t.padded(KNOCKOUT) for t in names]):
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
        """Names laid out first, so that the border can leave room for them; outlines
        next and names last, so that no line runs across a name."""
        c = self.c
        boxes = []
        for (col, row), name in sorted(self.blocks.items()):
            label = data.LETTERS[col] + str(19 + row)
            boxes.append((self.box(label, label), name, FILL_GREY if label in self.filled else WHITE))
        for first, last, name in data.WIDE_BLOCKS:
            boxes.append((self.box(first, last), name, WHITE))
        for first, last, name in data.SLIVER_BLOCKS:
            boxes.append((self.box(first, last), None, None))
        names = [(t, ground) for b, name, ground in boxes if name for t in block_name(c, *b, name)]
        slivers = self.sliver_names()
        self.border([t for t, _ in names] + [t for t, _ in slivers])
        for (x0, y0, x1, y1), _, _ in boxes:
            self.outline(x0, y0, x1, y1, dashed_edges)
        for t, ground in names:
            t.draw(c, BLACK, halo=ground)
        for t, (tail, tip, y) in slivers:
            if tail is not None:
                hollow_arrow(c, tail, tip, y)
            t.draw(c, BLACK, halo=WHITE, halo_width=2.5)

    def sliver_names(self):
        """Names of the sliver blocks in the cell east of them, each first line with its
        arrow: [(text, (arrow tail, arrow tip, arrow y) or Nones)]."""
        c, g = self.c, self.grid
        by_row = {}
        for first, last, name in data.SLIVER_BLOCKS:
            by_row.setdefault(data.cell(first)[1], []).append((first, last, name))
        east = g.column_x(13)
        right = g.column_x(14)
        out = []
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
                arrow = (east + 9, sliver_east - 1.5, round(top + gap * i) + 0.5)
                for t in parts:
                    out.append((draw.Text(c, east + 12, top + gap * i + cap / 2, t, SLIVER_FONT, CONDENSED,
                                          bold=True), arrow))
                    arrow = (None, None, None)
                    i += 1
        return out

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
    numbers = []
    for (col, row), number in sheets.items():
        (w, s), (e, n) = layout.tk25_corner(col, row), layout.tk25_corner(col + 1, row + 1)
        cx, cy = px(*geo.bessel_to_grid((w + e) / 2, (s + n) / 2))
        ground = FILL_GREY if number == data.TK25_FILLED else WHITE
        numbers.append((draw.Text.centred(c, float(cx), float(cy), number, 12, CONDENSED, bold=True), ground))
    with c.outside([t.padded(KNOCKOUT) for t, _ in numbers]):
        for ring in slovenia_outline(extract):
            y, x = np.array(ring).T
            c.polyline(zip(*px(y, x)), closed=True)
            c.stroke(PURPLE, 1.3)
    for k in sheets:
        c.polyline(zip(*px(*outlines[k])), closed=True)
        c.stroke(BLACK, 1.0)
    for t, ground in numbers:
        t.draw(c, BLACK, halo=ground, halo_width=2.5)
    return c, scale
