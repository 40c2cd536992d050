"""Where the blocks and sheets stand on the pictures: shared by the drawing and by the
geography test, so that both place a point through the very same code."""
import math

import finder_data
import geo

_g = finder_data.grid_constants()
ZONE = _g["kZoneOffset"]
TTN5_WEST = _g["kTtn5WestEdge"] - ZONE     # typed Y of column A's west edge
TTN5_SOUTH = _g["kTtn5SouthEdge"] - ZONE   # typed X of row 19's south edge
BLOCK_W = _g["kTtn5BlockWidth"]
BLOCK_H = _g["kTtn5BlockHeight"]
SHEET_W = _g["kTtn5SheetWidth"]
SHEET_H = _g["kTtn5SheetHeight"]
TK25_SOUTH = _g["kTk25SouthEdge"] / 3600.0  # degrees
TK25_WEST = _g["kTk25WestEdge"] / 3600.0
TK25_CELL = _g["kTk25CellSize"] / 3600.0


def block_of(y, x):
    """(column, row) of the TTN5 block holding typed (Y, X): column 0 = A, row 0 = 19;
    a point on an edge belongs to the block north or east of it, as in the finder."""
    return math.floor((y - TTN5_WEST) / BLOCK_W), math.floor((x - TTN5_SOUTH) / BLOCK_H)


def block_label(column, row):
    return "ABCDEFGHIJKLMN"[column] + str(19 + row)


def tk25_cell_of(y, x):
    """(column, row) of the TK25 cell holding typed (Y, X), via the Bessel graticule."""
    lon, lat = geo.grid_to_bessel(y, x)
    return math.floor((lon - TK25_WEST) / TK25_CELL), math.floor((lat - TK25_SOUTH) / TK25_CELL)


def tk25_corner(column, row):
    """Bessel (lon, lat) in degrees of the south-west corner of a TK25 cell."""
    return TK25_WEST + column * TK25_CELL, TK25_SOUTH + row * TK25_CELL


class IndexGrid:
    """A block index picture: the columns map eastings one column at a time (the narrow
    columns L and M squeeze theirs), the rows map northings linearly."""

    def __init__(self, left, widths, top, bottom, rows=12):
        self.xs = [left]
        for w in widths:
            self.xs.append(self.xs[-1] + w)
        self.ys = [round(top + i * (bottom - top) / rows) for i in range(rows + 1)]
        self.rows = rows

    def column_x(self, column):
        return self.xs[column]

    def row_top(self, row):
        """Pixel y of the north edge of block row `row` (0 = 19)."""
        return self.ys[self.rows - 1 - row]

    def row_bottom(self, row):
        return self.ys[self.rows - row]

    def pixel(self, y, x):
        u = (y - TTN5_WEST) / BLOCK_W
        c = min(max(math.floor(u), 0), len(self.xs) - 2)
        px = self.xs[c] + (u - c) * (self.xs[c + 1] - self.xs[c])
        v = (x - TTN5_SOUTH) / BLOCK_H
        r = min(max(math.floor(v), 0), self.rows - 1)
        bottom, top = self.row_bottom(r), self.row_top(r)
        py = bottom + (v - r) * (top - bottom)
        return px, py
