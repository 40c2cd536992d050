"""Rivers and lakes of the sheet-division map, in picture pixels: GSHHG's lines cleaned
for drawing at 1:1, the Ljubljanica from Natural Earth, the schematic lines of the rivers
that no data set here carries, and the lakes."""
import json
import os

import numpy as np
from shapely.geometry import LineString, Point

import facts
import geo


def _cross(o, a, b):
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])


def _segments_cross(p1, p2, q1, q2):
    d1, d2 = _cross(q1, q2, p1), _cross(q1, q2, p2)
    d3, d4 = _cross(p1, p2, q1), _cross(p1, p2, q2)
    return d1 * d2 < 0 and d3 * d4 < 0


def without_loops(points):
    """Cuts out every loop: where the line crosses itself, it goes on from the crossing
    as if the loop had never been there."""
    out = [points[0]]
    for p in points[1:]:
        q = out[-1]
        for i in range(len(out) - 2):
            if _segments_cross(out[i], out[i + 1], q, p):
                del out[i + 1:]
                break
        out.append(p)
    return out


def without_barbs(points, min_angle=35.0):
    """Drops the points where the line turns back on itself more sharply than min_angle:
    the barbs that digitising leaves."""
    pts = list(points)
    changed = True
    while changed and len(pts) > 2:
        changed = False
        keep = [pts[0]]
        for i in range(1, len(pts) - 1):
            a, b, c = np.array(keep[-1]), np.array(pts[i]), np.array(pts[i + 1])
            u, v = a - b, c - b
            nu, nv = np.hypot(*u), np.hypot(*v)
            if nu < 1e-9 or nv < 1e-9:
                changed = True
                continue
            angle = np.degrees(np.arccos(np.clip(np.dot(u, v) / (nu * nv), -1, 1)))
            if angle < min_angle:
                changed = True
                continue
            keep.append(pts[i])
        keep.append(pts[-1])
        pts = keep
    return pts


def chaikin(points, rounds=2):
    """Corner cutting: a polyline with its corners rounded off, ends kept."""
    pts = np.asarray(points, dtype=float)
    for _ in range(rounds):
        if len(pts) < 3:
            break
        q = 0.75 * pts[:-1] + 0.25 * pts[1:]
        r = 0.25 * pts[:-1] + 0.75 * pts[1:]
        mid = np.empty((2 * len(q), 2))
        mid[0::2], mid[1::2] = q, r
        pts = np.vstack([pts[:1], mid[1:-1], pts[-1:]])
    return [tuple(p) for p in pts]


def cleaned(points, tolerance=0.8):
    """A line of many small steps made fit to draw at 1:1: generalised to about a pixel,
    without loops and barbs, its corners rounded."""
    line = LineString(points).simplify(tolerance, preserve_topology=False)
    pts = without_barbs(without_loops(list(line.coords)))
    return chaikin(pts)


def catmull_rom(points, steps=8):
    """A smooth curve through the waypoints."""
    if len(points) < 3:
        return list(points)
    pts = [points[0]] + list(points) + [points[-1]]
    out = []
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = (np.array(p, dtype=float) for p in pts[i - 1:i + 3])
        for t in np.linspace(0, 1, steps, endpoint=False):
            out.append(tuple(0.5 * ((2 * p1) + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t
                                    + (-p0 + 3 * p1 - 3 * p2 + p3) * t ** 3)))
    out.append(tuple(points[-1]))
    return out


NATURAL_EARTH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data", "natural-earth-rivers.json")


def natural_earth_rivers():
    """The rivers taken from Natural Earth's 1:10 m European rivers where GSHHG has none
    (see data/NOTICE): [{name, joins, line: [[lon, lat], ...]}]."""
    with open(NATURAL_EARTH, encoding="utf-8") as f:
        return json.load(f)["rivers"]


def rivers(extract, to_px):
    """[(points, level)] of every river line in pixels; the schematic rivers carry
    level 2 (main rivers) and end on the river they flow into."""
    lines = []
    for r in extract["rivers"]:
        lon, lat = np.array(r["line"]).T
        x, y = to_px(*geo.wgs84_to_grid(lon, lat))
        lines.append((cleaned(list(zip(x, y))), r["level"]))
    gshhg = [LineString(p) for p, _ in lines]
    drawn = {}
    courses = [(name, joins, np.array(waypoints).T[::-1]) for name, joins, waypoints in facts.SCHEMATIC_RIVERS]
    courses += [(r["name"], r["joins"], np.array(r["line"]).T) for r in natural_earth_rivers()]
    for name, joins, (lon, lat) in courses:
        x, y = to_px(*geo.wgs84_to_grid(lon, lat))
        pts = list(zip(x.tolist(), y.tolist()))
        if joins is not None:
            targets = [drawn[joins]] if joins in drawn else gshhg
            end = Point(pts[-1])
            target = min(targets, key=lambda t: t.distance(end))
            snapped = target.interpolate(target.project(end))
            pts[-1] = (snapped.x, snapped.y)
        curve = catmull_rom(pts)
        drawn[name] = LineString(curve)
        lines.append((curve, 2))
    return lines


def lakes(extract, to_px):
    """Pixel rings of the lakes: GSHHG's and Lake Bled."""
    rings = []
    for ring in extract["lakes"]:
        lon, lat = np.array(ring).T
        x, y = to_px(*geo.wgs84_to_grid(lon, lat))
        rings.append(list(zip(x, y)))
    lat, lon = np.array(facts.LAKE_BLED).T
    x, y = to_px(*geo.wgs84_to_grid(lon, lat))
    rings.append(chaikin(list(zip(x, y)) + [(x[0], y[0])], rounds=2))
    return rings
