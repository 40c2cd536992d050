"""The sheet-division map: the TTN5/TTN10 blocks and sheets in red over a light base map."""
import math

import numpy as np
from shapely.geometry import LineString, Polygon, box
from shapely.ops import unary_union

import draw
import facts
import finder_data
import geo
import index_data as data
import labels
import layout
import water
from draw import CONDENSED, SANS, SERIF

WIDTH, HEIGHT = 1691, 1218
LEFT, TOP = 50, 14              # pixel of the north-west corner of block A30
SCALE = 6.0 / 1000              # pixels per metre: 1 km = 6 px
COLUMNS, ROWS = 12, 12          # A-L, 19-30

SEA = (0.80, 0.89, 0.96)
WATER = (0.55, 0.74, 0.90)
SHORE = (0.50, 0.68, 0.85)
LAND_ABROAD = (0.925, 0.925, 0.925)
LAND_HOME = (0.985, 0.985, 0.985)
BAND = (0.80, 0.80, 0.80)
BORDER = (0.45, 0.45, 0.45)
ROAD = (0.60, 0.60, 0.60)
PLACE = (0.30, 0.30, 0.30)
RELIEF = (0.42, 0.42, 0.42)
RED = (0.86, 0.06, 0.06)
BLUE = (0.10, 0.25, 0.85)
WHITE = (1, 1, 1)
BLACK = (0, 0, 0)


def px(y, x):
    """Typed grid (Y, X) to picture pixels."""
    return (LEFT + (np.asarray(y) - layout.TTN5_WEST) * SCALE,
            TOP + (layout.TTN5_SOUTH + ROWS * layout.BLOCK_H - np.asarray(x)) * SCALE)


def block_box(col, row, last_col=None):
    x0, y1 = px(layout.TTN5_WEST + col * layout.BLOCK_W, layout.TTN5_SOUTH + row * layout.BLOCK_H)
    x1, y0 = px(layout.TTN5_WEST + ((last_col if last_col is not None else col) + 1) * layout.BLOCK_W,
                layout.TTN5_SOUTH + (row + 1) * layout.BLOCK_H)
    return float(x0), float(y0), float(x1), float(y1)


def projected_land(extract):
    land = {}
    for country, polygons in extract["land"].items():
        shapes = []
        for poly in polygons:
            rings = []
            for ring in poly:
                lon, lat = np.array(ring).T
                y, x = geo.wgs84_to_grid(lon, lat)
                rings.append(list(zip(y, x)))
            shapes.append(Polygon(rings[0], rings[1:]))
        land[country] = shapes
    return land


def draw_rings(c, polygon):
    for ring in [polygon.exterior, *polygon.interiors]:
        y, x = np.array(ring.coords).T
        c.polyline(zip(*px(y, x)), closed=True)


def draw_lines(c, geometry, colour, width):
    parts = geometry.geoms if hasattr(geometry, "geoms") else [geometry]
    for part in parts:
        if isinstance(part, LineString) and len(part.coords) > 1:
            y, x = np.array(part.coords).T
            c.polyline(zip(*px(y, x)))
            c.stroke(colour, width)


def waypoint(extract, w):
    if isinstance(w, tuple):
        return geo.wgs84_to_grid(w[1], w[0])
    name, _, country = w.partition("@")
    p = geo.place(extract, name, country or "SI")
    return geo.wgs84_to_grid(p["lon"], p["lat"])


def base_map(c, extract, land, lakes):
    c.rect(0, 0, WIDTH, HEIGHT)
    c.fill(SEA)
    for country, shapes in land.items():
        for s in shapes:
            draw_rings(c, s)
            c.fill(LAND_HOME if country == "SVN" else LAND_ABROAD, even_odd=True)
    home = unary_union(land["SVN"])
    abroad = unary_union([s for k, v in land.items() if k != "SVN" for s in v]).buffer(150)
    border = home.boundary.intersection(abroad)
    # The grey band lies inside the border, so that it does not spill onto the neighbours.
    c.cr.save()
    for s in land["SVN"]:
        draw_rings(c, s)
    c.cr.set_fill_rule(0)
    c.cr.clip()
    draw_lines(c, border, BAND, 9)
    c.cr.restore()
    for points, level in water.rivers(extract, px):
        c.polyline(points)
        c.stroke(WATER, 1.8 if level <= 2 else 1.2)
    # Lakes over the rivers that flow through them; lake shores and the coast with a
    # thin blue edge on the water.
    for ring in lakes:
        c.polyline(ring, closed=True)
        c.fill(WATER)
        c.polyline(ring, closed=True)
        c.stroke(SHORE, 0.7)
    for country, shapes in land.items():
        for s in shapes:
            draw_rings(c, s)
            c.stroke(SHORE, 0.7)
    draw_lines(c, border, BORDER, 1.3)
    for road in facts.MAIN_ROADS:
        pts = water.catmull_rom([waypoint(extract, w) for w in road], steps=6)
        c.polyline(zip(*px(*np.array(pts).T)))
        c.stroke(ROAD, 1.4)
    for road in facts.MOTORWAYS:
        pts = water.catmull_rom([waypoint(extract, w) for w in road], steps=6)
        c.polyline(zip(*px(*np.array(pts).T)))
        c.stroke((0.50, 0.50, 0.50), 3.0)
        c.polyline(zip(*px(*np.array(pts).T)))
        c.stroke((0.93, 0.93, 0.93), 1.2)


def named_blocks():
    blocks = data.ttn5_index_blocks(finder_data.ttn5_blocks())
    # The big map shows columns A to L at their true width: the sliver blocks of the
    # index pictures are ordinary blocks of column L here; column M lies off the map.
    boxes = {(col, row): name for (col, row), name in blocks.items() if col < COLUMNS}
    for first, last, name in data.SLIVER_BLOCKS + data.WIDE_BLOCKS:
        col, row = data.cell(first)
        if col < COLUMNS:
            boxes[(col, row)] = name
    return boxes


RED_OUTLINE, BLUE_OUTLINE = 2.4, 3.2


def outline_strokes(blocks):
    """[(points, width, colour)] of the thick outlines: every named block in red, and in
    blue the groups of blocks beyond the finder's table."""
    strokes = []
    for (col, row) in blocks:
        x0, y0, x1, y1 = block_box(col, row)
        strokes.append(([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], RED_OUTLINE, RED))
    supported = finder_data.ttn5_blocks()
    outside = unary_union([box(*block_box(*k)) for k in blocks if k not in supported])
    for poly in getattr(outside, "geoms", [outside]):
        strokes.append((list(poly.exterior.coords)[:-1], BLUE_OUTLINE, BLUE))
    return strokes


def stroke_outlines(cr, strokes, colours=True):
    for points, width, colour in strokes:
        cr.move_to(*points[0])
        for p in points[1:]:
            cr.line_to(*p)
        cr.close_path()
        if colours:
            cr.set_source_rgb(*colour)
        cr.set_line_width(width)
        cr.set_line_join(0)
        cr.stroke()


def fine_grid(c, blocks):
    """The sheets: 10 columns by 5 rows in every block."""
    for (col, row) in blocks:
        x0, y0, x1, y1 = block_box(col, row)
        for i in range(1, 10):
            x = x0 + (x1 - x0) * i / 10
            c.line(x, y0, x, y1, RED, 0.6)
        for j in range(1, 5):
            y = y0 + (y1 - y0) * j / 5
            c.line(x0, y, x1, y, RED, 0.6)


class Name:
    """A name on the map: lines of text, or letters each turned along a line."""

    def __init__(self, kind, name, parts, colour, halo_width):
        self.kind, self.name, self.colour, self.halo_width = kind, name, colour, halo_width
        self.parts = parts  # [(draw.Text, (x, y, angle) or None)]

    def draw(self, c):
        for t, turn in self.parts:
            c.cr.save()
            if turn:
                c.cr.translate(turn[0], turn[1])
                c.cr.rotate(turn[2])
            t.draw(c, self.colour, halo=WHITE, halo_width=self.halo_width)
            c.cr.restore()

    def cover(self, cr):
        for t, turn in self.parts:
            cr.save()
            if turn:
                cr.translate(turn[0], turn[1])
                cr.rotate(turn[2])
            t.cover(cr, self.halo_width)
            cr.restore()


HALO = 2.5          # halo stroke of the base map's names
BLOCK_HALO = 3.5    # and of the red block names
BLOCK_NAME_MARGIN = 2.5  # from a block name's halo to its block's outline


class Map:
    """What the names are placed against: the outlines, the boxes already taken and the
    small lakes."""

    def __init__(self, c, blocks, strokes, lakes):
        self.c = c
        self.blocks = blocks
        self.lines = labels.Lines([(p, w, True) for p, w, _ in strokes])
        self.taken = labels.Taken(WIDTH, HEIGHT)
        self.lakes = labels.Areas([r for r in lakes if Polygon(r).area < 400])
        self.names = []
        self.block_keys = {}   # block: (key in taken, its name's label, its box)
        self.panels = []       # title blocks and scale bar: no place is named under them
        self.dots = []         # the places whose dots are drawn
        self._dot_xy = None

    def nearest_dot_is_own(self, ink, place, others_beyond=0.0):
        """Whether a reader takes the name in box ink for this place: every other dot
        lies farther from it than the place's own, by others_beyond."""
        if self._dot_xy is None or len(self._dot_xy) != len(self.dots):
            self._dot_xy = np.array([(o.x, o.y) for o in self.dots])
        xs, ys = self._dot_xy[:, 0], self._dot_xy[:, 1]
        others = (xs != place.x) | (ys != place.y)
        own = labels.distance(ink, place.x, place.y)
        return bool(np.all(labels.distance(ink, xs[others], ys[others]) > own + others_beyond))

    def block_of(self, place):
        """The named block holding the place, or None."""
        k = layout.block_of(place.gy, place.gx)
        return k if k in self.blocks else None

    def inner(self, k):
        x0, y0, x1, y1 = block_box(*k)
        m = RED_OUTLINE / 2 + labels.Lines.GAP
        return x0 + m, y0 + m, x1 - m, y1 - m

    def fits(self, r, ignore=(), lakes=True):
        return (self.taken.free(r, ignore=ignore) and not self.lines.crosses(r)
                and not (lakes and self.lakes.covers(r)))


def block_name_layout(c, x0, y0, x1, y1, name):
    """Size and lines of a block's name, as wide as the block allows."""
    size = 15
    c.font(size, CONDENSED, bold=True)
    while c.text_width(name) > x1 - x0 - 12 and size > 11:
        size -= 0.5
        c.font(size, CONDENSED, bold=True)
    lines = [name] if c.text_width(name) <= x1 - x0 - 12 else _two_lines(c, name)
    return size, lines


def block_name_at(c, name, size, lines, cx, cy):
    c.font(size, CONDENSED, bold=True)
    cap = c.cap_height()
    gap = cap * 1.5
    top = cy - gap * (len(lines) - 1) / 2
    texts = [draw.Text.centred(c, cx, top + i * gap, t, size, CONDENSED, bold=True, cap=cap)
             for i, t in enumerate(lines)]
    r = labels.union(t.ink for t in texts)
    pad = BLOCK_HALO / 2
    return Name("block", name, [(t, None) for t in texts], RED, BLOCK_HALO), \
        (r[0] - pad, r[1] - pad, r[2] + pad, r[3] + pad)


def block_name_places(m, k, name):
    """The block's name at each place it may stand, nearest the block's middle first."""
    c = m.c
    x0, y0, x1, y1 = block_box(*k)
    size, lines = block_name_layout(c, x0, y0, x1, y1, name)
    _, r = block_name_at(c, name, size, lines, (x0 + x1) / 2, (y0 + y1) / 2)
    ix0, iy0, ix1, iy1 = m.inner(k)
    room_x = (ix1 - ix0 - (r[2] - r[0])) / 2 - BLOCK_NAME_MARGIN
    room_y = (iy1 - iy0 - (r[3] - r[1])) / 2 - BLOCK_NAME_MARGIN

    def steps(room):
        return [0] + [sign * d for d in range(2, int(room) + 1, 2) for sign in (-1, 1)]

    shifts = sorted(((dx, dy) for dx in steps(room_x) for dy in steps(room_y)),
                    key=lambda d: (d[0] ** 2 + (1.6 * d[1]) ** 2, d))
    for dx, dy in shifts:
        yield block_name_at(c, name, size, lines, (x0 + x1) / 2 + dx, (y0 + y1) / 2 + dy)


def place_block_name(m, k, name):
    for label, r in block_name_places(m, k, name):
        if m.taken.free(r, pad=0):
            m.block_keys[k] = (m.taken.add(r, label), label, r)
            return True
    return False


def _two_lines(c, name):
    words = name.split(" ")
    best = min(((max(c.text_width(" ".join(words[:i])), c.text_width(" ".join(words[i:]))), i)
                for i in range(1, len(words))))
    return [" ".join(words[:best[1]]), " ".join(words[best[1]:])]


def row_and_column_labels(c, blocks, m):
    c.font(20, SANS, bold=True)
    for row in range(ROWS):
        cols = [col for (col, r) in blocks if r == row]
        x0, y0, x1, y1 = block_box(min(cols), row)
        t = str(19 + row)
        text = draw.Text(c, x0 - 7 - c.text_width(t), (y0 + y1) / 2 + c.cap_height() / 2, t, 20, SANS, bold=True)
        m.names.append(Name("row", t, [(text, None)], RED, BLOCK_HALO))
        m.taken.add(text.padded(3))
    for col in range(COLUMNS):
        x0, y0, x1, y1 = block_box(col, 0)
        text = draw.Text.centred(c, (x0 + x1) / 2, y1 + 16, data.LETTERS[col], 20, SANS, bold=True)
        m.names.append(Name("column", data.LETTERS[col], [(text, None)], RED, BLOCK_HALO))
        m.taken.add(text.padded(3))


class Place:
    def __init__(self, p, must):
        self.p, self.must = p, must
        self.gy, self.gx = geo.wgs84_to_grid(p["lon"], p["lat"])
        x, y = (float(v) for v in px(self.gy, self.gx))
        self.x, self.y = x, y
        self.label = None
        big = p["population"] >= 50000
        self.size = 14 if big else 12 if p["population"] >= 10000 else 10.5
        self.bold = big
        self.dot = 3.2 if big else 2.5 if p["population"] >= 10000 else 1.8
        self.dot_box = (x - self.dot, y - self.dot, x + self.dot, y + self.dot)
        self.dot_key = None


def name_places(c, place):
    """The name's texts at each place beside the dot, best first: on one line, then a long
    name of several words on two."""
    name = place.p["name"]
    c.font(place.size, SANS, bold=place.bold)
    w, cap = c.text_width(name), c.cap_height()
    x, y = place.x, place.y

    def text(tx, ty, t):
        return draw.Text(c, tx, ty, t, place.size, SANS, bold=place.bold)

    for dx, dy in labels.around(w, cap, place.dot + 2.5):
        yield [text(x + dx, y + dy, name)]
    if " " not in name or w < 70:
        return
    lines = _two_lines(c, name)
    widths = [c.text_width(t) for t in lines]
    gap = cap * 1.45
    g = place.dot + 2.5
    for extra in (0, 3, 7):
        d = g + extra
        for shift in (0, 2.5, -2.5, 5, -5):
            mid = y + shift + cap / 2
            yield [text(x + d, mid + (i - 0.5) * gap, t) for i, t in enumerate(lines)]
            yield [text(x - d - wi, mid + (i - 0.5) * gap, t) for i, (t, wi) in enumerate(zip(lines, widths))]
        yield [text(x - wi / 2, y - d - (1 - i) * gap, t) for i, (t, wi) in enumerate(zip(lines, widths))]
        yield [text(x - wi / 2, y + d + cap + i * gap, t) for i, (t, wi) in enumerate(zip(lines, widths))]


def place_name(m, place, lakes=True, only_clear=False):
    """Puts the place's name beside its dot, nearer to it than to any other dot and in the
    dot's own block when the block has room, else wherever no outline is crossed (with
    only_clear, only where no other dot is as near). Returns the Name or None."""
    k = m.block_of(place)
    home = m.inner(k) if k is not None else None
    ignore = {place.dot_key} if place.dot_key is not None else set()
    candidates = []
    for texts in name_places(m.c, place):
        r = labels.union(t.padded(HALO / 2 + 0.25) for t in texts)
        clear = m.nearest_dot_is_own(labels.union(t.ink for t in texts), place, NAME_CLEAR_OF_DOTS)
        if clear or not only_clear:
            candidates.append((texts, r, clear))
    # A name that a reader might give to the next dot is worse than one outside its block.
    candidates.sort(key=lambda c: (not c[2], home is not None and not labels.inside(c[1], home)))
    for texts, r, _ in candidates:
        if m.fits(r, ignore=ignore, lakes=lakes):
            label = Name("place", place.p["name"], [(t, None) for t in texts], PLACE, HALO)
            label.key = m.taken.add(r, label)
            label.ink = labels.union(t.ink for t in texts)
            place.label_key = (label.key, r)
            return label
    return None


def towns(extract, m):
    """The places of the map: the towns, which must all be named, and the smaller places
    named where room is left."""
    out = []
    for p in extract["places"]:
        home = p["country"] == "SI"
        if p["population"] < (OPTIONAL_HOME if home else OPTIONAL_ABROAD):
            continue
        t = Place(p, p["population"] >= (TOWN_HOME if home else TOWN_ABROAD))
        if 0 <= t.x < WIDTH and 0 <= t.y < HEIGHT and not any(
                labels.inside(t.dot_box, panel) for panel in m.panels):
            out.append(t)
    out.sort(key=lambda t: (not t.must, t.p["country"] != "SI", -t.p["population"], t.p["id"]))
    # A quarter of a city (Zagreb's Centar) has its dot under the city's own.
    kept = []
    for t in out:
        if not any(math.hypot(t.x - k.x, t.y - k.y) < k.dot + t.dot for k in kept):
            kept.append(t)
    return kept


# Towns: every place of Slovenia with at least this many people, down to Tržič and
# Ljutomer, and the cities across the border; smaller places where there is room.
TOWN_HOME, TOWN_ABROAD = 3400, 20000
OPTIONAL_HOME, OPTIONAL_ABROAD = 1000, 8000
# How much nearer a name must be to its own dot than to any other.
NAME_CLEAR_OF_DOTS = 1.5


def place_towns(m, places):
    """Names every town, moving a block name within its block or a neighbour's name where
    it stands in the way."""
    for t in places:
        if t.must:
            t.dot_key = m.taken.add(t.dot_box)
            m.dots.append(t)
    for k, name in sorted(m.blocks.items()):
        place_block_name(m, k, name)
    for t in (t for t in places if t.must):
        size = t.size
        # Near its own dot before all else; the check then reports a name that is not.
        for clear in (True, False):
            t.size = size
            label = find_room(m, t, places, clear)
            for _ in range(2):
                if label is None:
                    # A crowded spot: the name a size smaller.
                    t.size -= 1.5
                    label = find_room(m, t, places, clear)
            if label is not None:
                t.label = label
                m.names.append(label)
                break


def find_room(m, t, places, clear):
    label = place_name(m, t, only_clear=clear)
    if label is None:
        label = make_room(m, t, clear)
    if label is None:
        label = nudge(m, t, [n for n in places if n.must and n.label is not None], clear)
    if label is None:
        label = place_name(m, t, lakes=False, only_clear=clear)
    return label


def nudge(m, town, named, clear):
    """Moves the name of a neighbouring town to another of its places when that leaves
    room for this town's name."""
    near = sorted((n for n in named if abs(n.x - town.x) < 110 and abs(n.y - town.y) < 40),
                  key=lambda n: (abs(n.x - town.x) + abs(n.y - town.y), n.p["id"]))
    for n in near:
        key, old_box = n.label_key
        m.taken.remove(key)
        placed = place_name(m, town, only_clear=clear)
        if placed is not None:
            moved = place_name(m, n, only_clear=True) or make_room(m, n, True)
            if moved is not None:
                m.names[m.names.index(n.label)] = moved
                n.label = moved
                return placed
            m.taken.remove(placed.key)
        n.label_key = (m.taken.add(old_box, n.label), old_box)
    return None


def make_room(m, town, clear):
    """Tries the block names near the town at their other places, keeping the first that
    leaves room for the town's name."""
    own = m.block_of(town)
    near = [k for k in m.block_keys if abs(middle(k)[0] - town.x) < 150 and abs(middle(k)[1] - town.y) < 100]
    near.sort(key=lambda k: (k != own, k))
    for k in near:
        key, old, old_box = m.block_keys[k]
        m.taken.remove(key)
        for label, r in block_name_places(m, k, m.blocks[k]):
            if not m.taken.free(r, pad=0):
                continue
            new_key = m.taken.add(r, label)
            placed = place_name(m, town, only_clear=clear)
            if placed is not None:
                m.block_keys[k] = (new_key, label, r)
                return placed
            m.taken.remove(new_key)
        m.block_keys[k] = (m.taken.add(old_box, old), old, old_box)
    return None


def middle(k):
    x0, y0, x1, y1 = block_box(*k)
    return (x0 + x1) / 2, (y0 + y1) / 2


def place_small(m, places):
    """The smaller places, each only where its dot and its whole name find room."""
    for t in places:
        if t.must or not m.taken.free(t.dot_box, pad=0.5):
            continue
        # Its dot may not draw a name already set away from the name's own place.
        if any(labels.distance(n.label.ink, t.x, t.y) <= labels.distance(n.label.ink, n.x, n.y) + NAME_CLEAR_OF_DOTS
               for n in m.dots if n.label is not None):
            continue
        label = place_name(m, t, only_clear=True)
        if label is not None:
            t.dot_key = m.taken.add(t.dot_box)
            t.label = label
            m.names.append(label)
            m.dots.append(t)


def peaks(m):
    c = m.c
    drawn = []
    for name, lat, lon, height in facts.PEAKS:
        x, y = (float(v) for v in px(*geo.wgs84_to_grid(lon, lat)))
        mark = (x - 4, y - 4, x + 4, y + 3)
        if not m.taken.free(mark, pad=0.5):
            continue
        text = "%s %d" % (name, height)
        c.font(10, SANS, italic=True)
        w = c.text_width(text)
        for dx, dy in [(6, 4), (-6 - w, 4), (-w / 2, -7), (-w / 2, 15), (5, -4), (5, 12), (-5 - w, -4), (-5 - w, 12)]:
            t = draw.Text(c, x + dx, y + dy, text, 10, SANS, italic=True)
            r = t.padded(HALO / 2 + 0.25)
            if m.fits(r):
                label = Name("peak", text, [(t, None)], RELIEF, HALO)
                m.taken.add(r, label)
                m.taken.add(mark)
                m.names.append(label)
                drawn.append((x, y))
                break
    return drawn


RANGE_TRACKING = 5.5   # extra room between the letters of a range's name: room for an outline
RANGE_WORD = 14.0      # and between its words


def range_before_block_name(m, name, x, y, angle):
    """Sets the range's name first and the name of a block near it after, anywhere in
    its block that is left free."""
    near = sorted(k for k in m.block_keys if abs(middle(k)[0] - x) < 150 and abs(middle(k)[1] - y) < 100)
    for k in near:
        key, old, old_box = m.block_keys.pop(k)
        m.taken.remove(key)
        label = range_name(m, name, x, y, angle)
        if label and place_block_name(m, k, m.blocks[k]):
            return label
        if label:
            for key in label.keys:
                m.taken.remove(key)
            m.names.remove(label)
        m.block_keys[k] = (m.taken.add(old_box, old), old, old_box)
    return None


def range_name(m, name, x, y, angle, reach=64):
    """A range's name in spaced letters along a line near (x, y), moved and turned a
    little, or set on two lines, or smaller and closer, where that keeps every letter
    clear of outlines and other names."""
    for size, tracking in RANGE_SIZES:
        label = range_name_sized(m, name, x, y, angle, size, tracking, reach)
        if label:
            return label
    return None


RANGE_SIZES = [(12, RANGE_TRACKING), (10.5, 4.0)]


def range_name_sized(m, name, x, y, angle, size, tracking, reach):
    c = m.c
    c.font(size, SERIF, italic=True)
    cap = c.cap_height()

    def spaced(words):
        """[(letter, offset along the line)] and the length of the line."""
        out, s = [], 0.0
        for ch in words:
            if ch == " ":
                s += RANGE_WORD - tracking
                continue
            out.append((ch, s))
            s += c.text_width(ch) + tracking
        return out, s - tracking

    lead = cap * 1.9
    layouts = [[(spaced(name), 0.0)]]
    if " " in name:
        layouts.append([(spaced(t), (i - 0.5) * lead) for i, t in enumerate(_two_lines(c, name))])
    words = name.replace("-", "- ").split()
    if len(words) > 2:
        layouts.append([(spaced(t), (i - 1) * lead) for i, t in enumerate(words)])
    tries = [(dx, dy, da) for dx in range(-reach, reach + 1, 8) for dy in range(-(reach * 2 // 3), reach * 2 // 3 + 1, 6)
             for da in (0, -6, 6, -12, 12, -20, 20, -30, 30)]
    tries.sort(key=lambda t: (math.hypot(t[0], t[1]) + 1.5 * abs(t[2]), t))
    for layout_ in layouts:
        for dx, dy, da in tries:
            a = math.radians(-(angle + da))
            ca, sa = math.cos(a), math.sin(a)
            parts, boxes = [], []
            for (letters, total), across in layout_:
                for ch, o in letters:
                    t = draw.Text(c, -total / 2 + o, cap / 2 + across, ch, size, SERIF, italic=True)
                    x0, y0, x1, y1 = t.padded(HALO / 2 + 0.25)
                    corners = [(x + dx + u * ca - v * sa, y + dy + u * sa + v * ca) for u, v in
                               [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]]
                    r = (min(p[0] for p in corners), min(p[1] for p in corners),
                         max(p[0] for p in corners), max(p[1] for p in corners))
                    if not m.fits(r):
                        break
                    parts.append((t, (x + dx, y + dy, a)))
                    boxes.append(r)
                else:
                    continue
                break
            else:
                label = Name("range", name, parts, (0.45, 0.45, 0.45), HALO)
                label.keys = [m.taken.add(r, label) for r in boxes]
                m.names.append(label)
                return label
    return None


SOURCE_SL = ["Podlaga: © avtorji OpenStreetMap (ODbL), GeoNames (CC BY 4.0), GSHHG (LGPL), Natural Earth",
             "Lastna preglednica: ceste, vrhovi; shematsko Blejsko jezero in reke Soča, Vipava, Savinja, "
             "Krka, Sora"]
SOURCE_EN = ["Base map: © OpenStreetMap contributors (ODbL), GeoNames (CC BY 4.0), GSHHG (LGPL), Natural Earth",
             "Own table: roads, peaks; schematic Lake Bled and rivers Soča, Vipava, Savinja, Krka, Sora"]


def title_blocks(c, m):
    top, bottom = 1126, HEIGHT - 6
    panels = [
        (6, ["REPUBLIKA SLOVENIJA", "RAZDELITEV TEMELJNEGA TOPOGRAFSKEGA NAČRTA",
             "TTN5 IN TTN10 (MERILI 1:5 000 IN 1:10 000) NA LISTE"], SOURCE_SL),
        (WIDTH - 6, ["REPUBLIC OF SLOVENIA", "DIVISION OF THE BASIC TOPOGRAPHIC PLANS",
                     "TTN5 AND TTN10 (SCALES 1:5 000 AND 1:10 000) INTO SHEETS"], SOURCE_EN),
    ]
    fonts = [(16, True), (12.5, True), (12.5, True)]
    for anchor, lines, source in panels:
        widths = []
        for (size, bold), t in zip(fonts, lines):
            c.font(size, SANS, bold=bold)
            widths.append(c.text_width(t))
        c.font(9.5, SANS)
        w = max(widths + [c.text_width(line) for line in source]) + 18
        x0 = anchor if anchor < WIDTH / 2 else anchor - w
        c.rect(x0, top, w, bottom - top)
        c.fill(WHITE)
        c.rect(x0 + 0.5, top + 0.5, w - 1, bottom - top - 1)
        c.stroke(BLACK, 1.0)
        y = top + 21
        for (size, bold), t in zip(fonts, lines):
            c.font(size, SANS, bold=bold)
            c.text(x0 + 9, y, t, BLACK)
            y += 17
        c.font(9.5, SANS)
        for i, line in enumerate(reversed(source)):
            c.text(x0 + 9, bottom - 7 - 11 * i, line, (0.25, 0.25, 0.25))
        m.panels.append((x0 - 4, top - 4, x0 + w + 4, HEIGHT))
        m.taken.add(m.panels[-1])
    # Scale bar, 0 to 50 km, in the middle.
    km = 1000 * SCALE
    x0 = WIDTH / 2 - 25 * km
    y0 = 1168
    c.rect(x0 - 16, y0 - 26, 50 * km + 46, 48)
    c.fill(WHITE)
    c.rect(x0 - 15.5, y0 - 25.5, 50 * km + 45, 47)
    c.stroke(BLACK, 1.0)
    for i in range(5):
        c.rect(x0 + i * 10 * km, y0, 10 * km, 7)
        c.fill(BLACK if i % 2 == 0 else WHITE)
    c.rect(x0 + 0.5, y0 + 0.5, 50 * km - 1, 7)
    c.stroke(BLACK, 1.0)
    c.font(11, SANS)
    for i in range(6):
        c.text_centred(x0 + i * 10 * km, y0 - 10, str(i * 10))
    c.text(x0 + 50 * km + 7, y0 + 8, "km")
    m.panels.append((x0 - 20, y0 - 30, x0 + 50 * km + 34, y0 + 26))
    m.taken.add(m.panels[-1])




def sheet_division(extract):
    c = draw.Canvas(WIDTH, HEIGHT)
    land = projected_land(extract)
    lakes = water.lakes(extract, px)
    blocks = named_blocks()
    strokes = outline_strokes(blocks)
    base_map(c, extract, land, lakes)
    fine_grid(c, blocks)
    m = Map(c, blocks, strokes, lakes)
    title_blocks(c, m)
    row_and_column_labels(c, blocks, m)
    places = towns(extract, m)
    place_towns(m, places)
    for name, lat, lon, angle in facts.RANGES:
        x, y = (float(v) for v in px(*geo.wgs84_to_grid(lon, lat)))
        if not range_name(m, name, x, y, angle):
            range_before_block_name(m, name, x, y, angle)
    marks = peaks(m)
    place_small(m, places)
    for x, y in marks:
        c.polyline([(x, y - 4), (x + 4, y + 3), (x - 4, y + 3)], closed=True)
        c.fill(RELIEF)
    for label in m.names:
        label.draw(c)
    for _, label, _ in m.block_keys.values():
        label.draw(c)
    stroke_outlines(c.cr, strokes)
    for t in places:
        if t.label is not None:
            c.cr.arc(t.x, t.y, t.dot, 0, 2 * math.pi)
            c.fill(PLACE)
    check(m, places, strokes)
    return c


def check(m, places, strokes):
    """Fails when a town is missing or any name meets a block outline: measured on the
    pixels that the names and the outlines cover, not on the boxes they were placed by."""
    problems = ["the town %s is not named" % t.p["name"] for t in places if t.must and t.label is None]
    problems += ["the name %s is as near to another dot as to its own" % t.p["name"]
                 for t in m.dots if t.label is not None and not m.nearest_dot_is_own(t.label.ink, t)]
    named = m.names + [label for _, label, _ in m.block_keys.values()]
    missing = set(m.blocks) - set(m.block_keys)
    problems += ["block %s has no name" % layout.block_label(*k) for k in sorted(missing)]
    for name, pixels in labels.overlaps(WIDTH, HEIGHT, lambda cr: stroke_outlines(cr, strokes, colours=False),
                                        [(label.kind + " " + label.name, label.cover) for label in named]):
        problems.append("%s meets a block outline (%d pixels)" % (name, pixels))
    if problems:
        raise SystemExit("KartaTTN: " + "; ".join(problems))
