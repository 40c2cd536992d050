"""Projections of the pictures and the open-data extract they are drawn from.

Positions on the pictures are typed national-grid coordinates as the user types them:
Y the easting, X the northing less 5 000 000, both without the zone digit.
"""
import json
import os

from pyproj import Transformer

import facts

HERE = os.path.dirname(os.path.abspath(__file__))
EXTRACT = os.path.join(HERE, "data", "extract.json")

# Transverse Mercator of the national grid on the Bessel ellipsoid, typed coordinates.
GRID_TM = ("+proj=tmerc +lat_0=0 +lon_0=15 +k=0.9999 +x_0=500000 +y_0=-5000000 "
           "+ellps=bessel +units=m +no_defs")

# WGS84 data (OpenStreetMap, GeoNames) reach the grid through the seven-parameter shift to
# MGI 1901 (EPSG "MGI 1901 to WGS 84 (16)", inverted). Written out as a fixed pipeline so
# that PROJ cannot choose another transformation, nor a different one outside Slovenia.
WGS84_TO_GRID = (
    "+proj=pipeline "
    "+step +proj=unitconvert +xy_in=deg +xy_out=rad "
    "+step +proj=push +v_3 "
    "+step +proj=cart +ellps=WGS84 "
    "+step +inv +proj=helmert +x=476.08 +y=125.947 +z=417.81 "
    "+rx=-4.610862 +ry=-2.388137 +rz=11.942335 +s=9.896638 +convention=coordinate_frame "
    "+step +inv +proj=cart +ellps=bessel "
    "+step +proj=pop +v_3 "
    "+step +proj=tmerc +lat_0=0 +lon_0=15 +k=0.9999 +x_0=500000 +y_0=-5000000 +ellps=bessel"
)

_wgs84 = Transformer.from_pipeline(WGS84_TO_GRID)
_bessel = Transformer.from_crs("+proj=longlat +ellps=bessel +no_defs", GRID_TM, always_xy=True)


def wgs84_to_grid(lon, lat):
    """WGS84 degrees (scalars or arrays) to typed (Y, X)."""
    return _wgs84.transform(lon, lat)


def bessel_to_grid(lon, lat):
    """Bessel (MGI) degrees, no datum shift, to typed (Y, X): the TK25 sheet edges."""
    return _bessel.transform(lon, lat)


def grid_to_bessel(y, x):
    """Typed (Y, X) to Bessel (MGI) degrees (lon, lat), the program's own inverse."""
    return _bessel.transform(y, x, direction="INVERSE")


def load_extract(path=EXTRACT):
    """The extract, its place names in their official spelling."""
    with open(path, encoding="utf-8") as f:
        extract = json.load(f)
    for p in extract["places"]:
        if p["country"] == "SI":
            p["name"] = facts.SPELLING.get(p["name"], p["name"])
    return extract


def place(extract, name, country="SI"):
    """The most populous place of that name in the extract."""
    found = [p for p in extract["places"] if p["name"] == name and p["country"] == country]
    if not found:
        raise KeyError("%s (%s) is not in the extract" % (name, country))
    return max(found, key=lambda p: p["population"])
