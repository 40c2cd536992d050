"""The sheet-division map: the TTN5/TTN10 blocks and sheets in red over a light base map."""
import math

import numpy as np
from shapely.geometry import LineString, MultiLineString, Polygon, box
from shapely.ops import unary_union

import draw
import facts
import finder_data
import geo
import index_data as data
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


class Labels:
    """Keeps the boxes already taken so that no two names overlap."""

    def __init__(self):
        self.taken = []

    def free(self, r, pad=1.5):
        x0, y0, x1, y1 = r
        if x0 < 3 or y0 < 3 or x1 > WIDTH - 3 or y1 > HEIGHT - 3:
            return False
        for a0, b0, a1, b1 in self.taken:
            if x0 - pad < a1 and a0 < x1 + pad and y0 - pad < b1 and b0 < y1 + pad:
                return False
        return True

    def take(self, r):
        self.taken.append(r)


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


def smooth(points, steps=6):
    """A Catmull-Rom curve through the waypoints, so that roads do not look like a star."""
    if len(points) < 3:
        return points
    pts = [points[0]] + points + [points[-1]]
    out = []
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = (np.array(p) for p in pts[i - 1:i + 3])
        for t in np.linspace(0, 1, steps, endpoint=False):
            out.append(tuple(0.5 * ((2 * p1) + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t
                                    + (-p0 + 3 * p1 - 3 * p2 + p3) * t ** 3)))
    out.append(points[-1])
    return out


def base_map(c, extract, land):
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
    for ring in water.lakes(extract, px):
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
        pts = smooth([waypoint(extract, w) for w in road])
        c.polyline(zip(*px(*np.array(pts).T)))
        c.stroke(ROAD, 1.4)
    for road in facts.MOTORWAYS:
        pts = smooth([waypoint(extract, w) for w in road])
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


def division(c, blocks, labels):
    """The red sheet grid, the block outlines and the blue outlines of the sheets that the
    program does not find (blocks beyond the finder's table)."""
    for (col, row) in blocks:
        x0, y0, x1, y1 = block_box(col, row)
        for i in range(1, 10):
            x = x0 + (x1 - x0) * i / 10
            c.line(x, y0, x, y1, RED, 0.6)
        for j in range(1, 5):
            y = y0 + (y1 - y0) * j / 5
            c.line(x0, y, x1, y, RED, 0.6)
    for (col, row) in blocks:
        x0, y0, x1, y1 = block_box(col, row)
        c.rect(x0, y0, x1 - x0, y1 - y0)
        c.stroke(RED, 2.4)
    supported = finder_data.ttn5_blocks()
    outside = unary_union([box(*block_box(*k)) for k in blocks if k not in supported])
    for poly in getattr(outside, "geoms", [outside]):
        c.polyline(poly.exterior.coords, closed=True)
        c.stroke(BLUE, 3.2)


def block_names(c, blocks, labels):
    for (col, row), name in blocks.items():
        x0, y0, x1, y1 = block_box(col, row)
        size = 15
        c.font(size, CONDENSED, bold=True)
        while c.text_width(name) > x1 - x0 - 12 and size > 11:
            size -= 0.5
            c.font(size, CONDENSED, bold=True)
        lines = [name] if c.text_width(name) <= x1 - x0 - 12 else _two_lines(c, name)
        cap = c.cap_height()
        gap = cap * 1.5
        cy = (y0 + y1) / 2 - gap * (len(lines) - 1) / 2
        for i, t in enumerate(lines):
            w = c.text_centred((x0 + x1) / 2, cy + i * gap, t, RED, halo=WHITE, halo_width=3.5, cap_height=cap)
            labels.take(((x0 + x1) / 2 - w / 2 - 2, cy + i * gap - cap / 2 - 3,
                         (x0 + x1) / 2 + w / 2 + 2, cy + i * gap + cap / 2 + 3))


def _two_lines(c, name):
    words = name.split(" ")
    best = min(((max(c.text_width(" ".join(words[:i])), c.text_width(" ".join(words[i:]))), i)
                for i in range(1, len(words))))
    return [" ".join(words[:best[1]]), " ".join(words[best[1]:])]


def row_and_column_labels(c, blocks, labels):
    c.font(20, SANS, bold=True)
    for row in range(ROWS):
        cols = [col for (col, r) in blocks if r == row]
        x0, y0, x1, y1 = block_box(min(cols), row)
        t = str(19 + row)
        w = c.text_width(t)
        c.text(x0 - 7 - w, (y0 + y1) / 2 + c.cap_height() / 2, t, RED, halo=WHITE, halo_width=3.5)
        labels.take((x0 - 9 - w, (y0 + y1) / 2 - 12, x0 - 3, (y0 + y1) / 2 + 12))
    for col in range(COLUMNS):
        x0, y0, x1, y1 = block_box(col, 0)
        t = data.LETTERS[col]
        c.text_centred((x0 + x1) / 2, y1 + 16, t, RED, halo=WHITE, halo_width=3.5)
        labels.take(((x0 + x1) / 2 - 10, y1 + 4, (x0 + x1) / 2 + 10, y1 + 28))


def peaks_and_ranges(c, labels):
    for name, lat, lon, height in facts.PEAKS:
        x, y = (float(v) for v in px(*geo.wgs84_to_grid(lon, lat)))
        c.polyline([(x, y - 4), (x + 4, y + 3), (x - 4, y + 3)], closed=True)
        c.fill(RELIEF)
        c.font(10, SANS, italic=True)
        text = "%s %d" % (name, height)
        w = c.text_width(text)
        for dx, dy in [(6, 4), (-6 - w, 4), (-w / 2, -7), (-w / 2, 15), (5, -4), (5, 12), (-5 - w, -4), (-5 - w, 12)]:
            r = (x + dx - 1, y + dy - 9, x + dx + w + 1, y + dy + 2)
            if labels.free(r):
                c.text(x + dx, y + dy, text, RELIEF, halo=WHITE, halo_width=2.5)
                labels.take(r)
                break
        labels.take((x - 4, y - 4, x + 4, y + 3))
    c.font(12, SERIF, italic=True)
    for name, lat, lon, angle in facts.RANGES:
        x, y = (float(v) for v in px(*geo.wgs84_to_grid(lon, lat)))
        spaced = " ".join(name)
        w = c.text_width(spaced)
        a = math.radians(-angle)
        hw, hh = abs(w / 2 * math.cos(a)) + 6 * abs(math.sin(a)), abs(w / 2 * math.sin(a)) + 6
        # Near its place, but never under a block name or another label.
        for dy in (0, -13, 13, -26, 26, -39, 39):
            r = (x - hw, y + dy - hh, x + hw, y + dy + hh)
            if labels.free(r, pad=0):
                c.cr.save()
                c.cr.translate(x, y + dy)
                c.cr.rotate(a)
                c.text(-w / 2, 4, spaced, (0.45, 0.45, 0.45), halo=WHITE, halo_width=2.5)
                c.cr.restore()
                labels.take(r)
                break


def settlements(c, extract, labels):
    order = sorted(extract["places"], key=lambda p: (-(p["population"] * (4 if p["country"] == "SI" else 1)), p["id"]))
    for p in order:
        home = p["country"] == "SI"
        if p["population"] < (1000 if home else 8000):
            continue
        x, y = (float(v) for v in px(*geo.wgs84_to_grid(p["lon"], p["lat"])))
        if not (0 <= x < WIDTH and 0 <= y < HEIGHT):
            continue
        big = p["population"] >= 50000
        mid = p["population"] >= 10000
        size = 14 if big else 12 if mid else 10.5
        c.font(size, SANS, bold=big)
        name = p["name"]
        w = c.text_width(name)
        cap = c.cap_height()
        dot = 3.2 if big else 2.5 if mid else 1.8
        for dx, dy in [(dot + 3, cap / 2), (-dot - 3 - w, cap / 2), (-w / 2, -dot - 3), (-w / 2, dot + 3 + cap),
                       (dot + 2, -dot - 1), (dot + 2, dot + cap + 1)]:
            r = (x + dx - 1, y + dy - cap - 2, x + dx + w + 1, y + dy + 3)
            if labels.free(r) and labels.free((x - dot, y - dot, x + dot, y + dot), pad=0.5):
                c.cr.arc(x, y, dot, 0, 2 * math.pi)
                c.fill(PLACE)
                c.text(x + dx, y + dy, name, PLACE, halo=WHITE, halo_width=2.5)
                labels.take(r)
                labels.take((x - dot, y - dot, x + dot, y + dot))
                break


SOURCE_SL = ("Podlaga: © avtorji OpenStreetMap (ODbL), GeoNames (CC BY 4.0), GSHHG (LGPL); "
             "ceste in vrhovi: lastna preglednica")
SOURCE_EN = ("Base map: © OpenStreetMap contributors (ODbL), GeoNames (CC BY 4.0), GSHHG (LGPL); "
             "roads and peaks: own table")


def title_blocks(c, labels):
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
        w = max(widths + [c.text_width(source)]) + 18
        x0 = anchor if anchor < WIDTH / 2 else anchor - w
        c.rect(x0, top, w, bottom - top)
        c.fill(WHITE)
        c.rect(x0 + 0.5, top + 0.5, w - 1, bottom - top - 1)
        c.stroke(BLACK, 1.0)
        y = top + 21
        for (size, bold), t in zip(fonts, lines):
            c.font(size, SANS, bold=bold)
            c.text(x0 + 9, y, t, BLACK)
            y += 18
        c.font(9.5, SANS)
        c.text(x0 + 9, bottom - 8, source, (0.25, 0.25, 0.25))
        labels.take((x0 - 4, top - 4, x0 + w + 4, HEIGHT))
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
    labels.take((x0 - 20, y0 - 30, x0 + 50 * km + 34, y0 + 26))


def sheet_division(extract):
    c = draw.Canvas(WIDTH, HEIGHT)
    land = projected_land(extract)
    labels = Labels()
    blocks = named_blocks()
    base_map(c, extract, land)
    division(c, blocks, labels)
    title_blocks(c, labels)
    row_and_column_labels(c, blocks, labels)
    # Block names are reserved before the base map's names are placed around them.
    probe = Labels()
    block_names_dry(c, blocks, probe)
    labels.taken += probe.taken
    peaks_and_ranges(c, labels)
    settlements(c, extract, labels)
    block_names(c, blocks, Labels())
    return c


def block_names_dry(c, blocks, labels):
    """The boxes that the block names will take, without drawing them."""
    c.cr.push_group()
    block_names(c, blocks, labels)
    c.cr.pop_group()
