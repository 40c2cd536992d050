"""Placing names on the sheet-division map as a cartographer would: the thick block
outlines are what the map is read by, so no name may lie across one; names do not
overlap each other, nor the dots of the towns; and a check after drawing that proves it
on the pixels themselves."""
import cairo
import numpy as np
from shapely.geometry import LineString, Polygon, box
from shapely.ops import unary_union
from shapely.prepared import prep

CELL = 32  # pixels per bucket of the index of taken boxes


class Taken:
    """Boxes (x0, y0, x1, y1) that a name may not touch, kept in buckets so that a test
    looks only at its neighbours."""

    def __init__(self, width, height, margin=3):
        self.width, self.height, self.margin = width, height, margin
        self.buckets = {}
        self.owners = {}
        self.next_key = 0

    def _cells(self, r):
        x0, y0, x1, y1 = r
        for i in range(int(x0 // CELL), int(x1 // CELL) + 1):
            for j in range(int(y0 // CELL), int(y1 // CELL) + 1):
                yield i, j

    def add(self, r, owner=None):
        key = self.next_key
        self.next_key += 1
        self.owners[key] = (r, owner)
        for cell in self._cells(r):
            self.buckets.setdefault(cell, []).append(key)
        return key

    def remove(self, key):
        r, _ = self.owners.pop(key)
        for cell in self._cells(r):
            self.buckets[cell].remove(key)

    def free(self, r, pad=1.0, ignore=()):
        x0, y0, x1, y1 = r
        m = self.margin
        if x0 < m or y0 < m or x1 > self.width - m or y1 > self.height - m:
            return False
        seen = set()
        for cell in self._cells((x0 - pad, y0 - pad, x1 + pad, y1 + pad)):
            for key in self.buckets.get(cell, ()):
                if key in seen or key in ignore:
                    continue
                seen.add(key)
                (a0, b0, a1, b1), _ = self.owners[key]
                if x0 - pad < a1 and a0 < x1 + pad and y0 - pad < b1 and b0 < y1 + pad:
                    return False
        return True


class Lines:
    """The thick outlines as areas a name may not enter: each stroke widened by half its
    width and a clear gap, so that a halo never eats into a line."""

    GAP = 0.75

    def __init__(self, strokes):
        """strokes: [(points, width, closed)]"""
        parts = []
        for points, width, closed in strokes:
            pts = list(points) + ([points[0]] if closed else [])
            parts.append(LineString(pts).buffer(width / 2 + self.GAP, cap_style=2, join_style=2))
        self.area = unary_union(parts)
        self.prepared = prep(self.area)

    def crosses(self, r):
        return self.prepared.intersects(box(*r))


class Areas:
    """Areas a name should leave visible (the small lakes)."""

    def __init__(self, rings):
        self.prepared = prep(unary_union([Polygon(r).buffer(0) for r in rings])) if rings else None

    def covers(self, r):
        return self.prepared is not None and self.prepared.intersects(box(*r))


def around(w, cap, gap):
    """Offsets (dx, dy) of a name's baseline start from its dot, for a name w wide with
    capitals cap high and gap clear of the dot's centre, best first: to the right,
    to the left, above and below, then the corners, then above and below reaching out to
    one side, then all of these a step further out."""
    out = []
    for extra in (0, 3, 7, 12):
        g = gap + extra
        out += [(g, cap / 2), (-g - w, cap / 2), (-w / 2, -g), (-w / 2, g + cap),
                (g - 1, -g + 1), (g - 1, g + cap - 1), (-g - w + 1, -g + 1), (-g - w + 1, g + cap - 1),
                (g, cap / 2 - cap * 0.8), (g, cap / 2 + cap * 0.8),
                (-g - w, cap / 2 - cap * 0.8), (-g - w, cap / 2 + cap * 0.8),
                (-w + 3, -g), (-3, -g), (-w + 3, g + cap), (-3, g + cap)]
    return out


def union(boxes):
    """The smallest box holding all of the boxes."""
    boxes = list(boxes)
    return (min(b[0] for b in boxes), min(b[1] for b in boxes),
            max(b[2] for b in boxes), max(b[3] for b in boxes))


def distance(r, x, y):
    """From the point (x, y) to the nearest point of box r; x and y may be arrays."""
    return np.hypot(np.maximum(np.maximum(r[0] - x, x - r[2]), 0.0),
                    np.maximum(np.maximum(r[1] - y, y - r[3]), 0.0))


def inside(r, area):
    """Whether box r lies within box area."""
    return area[0] <= r[0] and area[1] <= r[1] and r[2] <= area[2] and r[3] <= area[3]


def overlaps(width, height, draw_lines, labels, threshold=0.5):
    """The labels whose drawn pixels, halos included, meet a pixel of the outlines:
    [(name, pixels)]. labels: [(name, paint(cr), box)]; draw_lines(cr) strokes the
    outlines; both paint in any colour, only their coverage counts."""

    def mask(paint):
        surface = cairo.ImageSurface(cairo.FORMAT_A8, width, height)
        paint(cairo.Context(surface))
        surface.flush()
        return np.frombuffer(surface.get_data(), dtype=np.uint8).reshape(height, surface.get_stride())[:, :width]

    limit = int(threshold * 255)
    lines = mask(draw_lines) >= limit
    found = []
    for name, paint in labels:
        ink = mask(paint) >= limit
        hit = int(np.count_nonzero(ink & lines))
        if hit:
            found.append((name, hit))
    return found
