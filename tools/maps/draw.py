"""Drawing helpers on top of cairo: an anti-aliased canvas, text, and the conversion of
the finished drawing into GIF palette indices."""
import contextlib

import cairo
import numpy as np

import gif

CONDENSED = "DejaVu Sans Condensed"
SANS = "DejaVu Sans"
SERIF = "DejaVu Serif"


def select_font(cr, size, family=SANS, bold=False, italic=False, squeeze=1.0):
    """squeeze < 1 narrows the letters and keeps their height: a condensed cut of the
    face where a name must fit a cell at the height of its neighbours."""
    cr.select_font_face(family, cairo.FONT_SLANT_ITALIC if italic else cairo.FONT_SLANT_NORMAL,
                        cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    cr.set_font_matrix(cairo.Matrix(xx=size * squeeze, yy=size))


class Canvas:
    def __init__(self, width, height, background=(1, 1, 1)):
        self.width, self.height = width, height
        self.surface = cairo.ImageSurface(cairo.FORMAT_RGB24, width, height)
        self.cr = cairo.Context(self.surface)
        options = cairo.FontOptions()
        # Grey anti-aliasing only, no hinting: the same pixels on every machine and no
        # coloured sub-pixel fringes in the grey pictures.
        options.set_antialias(cairo.ANTIALIAS_GRAY)
        options.set_hint_style(cairo.HINT_STYLE_NONE)
        options.set_hint_metrics(cairo.HINT_METRICS_OFF)
        self.cr.set_font_options(options)
        self.cr.set_antialias(cairo.ANTIALIAS_GRAY)
        self.cr.set_source_rgb(*background)
        self.cr.paint()

    # --- paths -----------------------------------------------------------------------
    def polyline(self, points, closed=False):
        cr = self.cr
        first = True
        for x, y in points:
            if first:
                cr.move_to(x, y)
                first = False
            else:
                cr.line_to(x, y)
        if closed:
            cr.close_path()

    def stroke(self, colour, width, dash=None, cap=cairo.LINE_CAP_BUTT, join=cairo.LINE_JOIN_ROUND):
        cr = self.cr
        cr.set_source_rgb(*colour)
        cr.set_line_width(width)
        cr.set_dash(dash or [])
        cr.set_line_cap(cap)
        cr.set_line_join(join)
        cr.stroke()
        cr.set_dash([])

    def fill(self, colour, even_odd=False):
        self.cr.set_fill_rule(cairo.FILL_RULE_EVEN_ODD if even_odd else cairo.FILL_RULE_WINDING)
        self.cr.set_source_rgb(*colour)
        self.cr.fill()

    def line(self, x0, y0, x1, y1, colour, width, dash=None):
        self.cr.move_to(x0, y0)
        self.cr.line_to(x1, y1)
        self.stroke(colour, width, dash)

    def rect(self, x, y, w, h):
        self.cr.rectangle(x, y, w, h)

    # --- text ------------------------------------------------------------------------
    def font(self, size, family=SANS, bold=False, italic=False, squeeze=1.0):
        select_font(self.cr, size, family, bold, italic, squeeze)

    def text_width(self, text):
        return self.cr.text_extents(text).x_advance

    def ink(self, text):
        """(x_bearing, y_bearing, width, height) of the text's ink."""
        e = self.cr.text_extents(text)
        return e.x_bearing, e.y_bearing, e.width, e.height

    def text(self, x, y, text, colour=(0, 0, 0), halo=None, halo_width=3.0):
        """Text with its baseline start at (x, y); optionally on a halo of another colour."""
        cr = self.cr
        if halo is not None:
            cr.move_to(x, y)
            cr.text_path(text)
            cr.set_source_rgb(*halo)
            cr.set_line_width(halo_width)
            cr.set_line_join(cairo.LINE_JOIN_ROUND)
            cr.stroke()
        cr.move_to(x, y)
        cr.set_source_rgb(*colour)
        cr.show_text(text)

    def text_centred(self, cx, cy, text, colour=(0, 0, 0), halo=None, halo_width=3.0, cap_height=None):
        """Text centred on (cx, cy): horizontally by advance, vertically by the height of
        its capitals (so that names with and without carons sit on the same line)."""
        w = self.text_width(text)
        if cap_height is None:
            cap_height = self.cap_height()
        self.text(cx - w / 2, cy + cap_height / 2, text, colour, halo, halo_width)
        return w

    def cap_height(self):
        return -self.cr.text_extents("H").y_bearing

    @contextlib.contextmanager
    def outside(self, rects):
        """Clips what is drawn inside the block to the canvas less the rectangles
        (x0, y0, x1, y1): a line knocked out under names."""
        cr = self.cr
        cr.save()
        cr.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        # One clip per rectangle: clips intersect, so overlapping rectangles stay out too.
        for x0, y0, x1, y1 in rects:
            cr.rectangle(0, 0, self.width, self.height)
            cr.rectangle(x0, y0, x1 - x0, y1 - y0)
            cr.clip()
        try:
            yield
        finally:
            cr.restore()

    # --- output ----------------------------------------------------------------------
    def rgb(self):
        self.surface.flush()
        buf = np.frombuffer(self.surface.get_data(), dtype=np.uint8)
        stride = self.surface.get_stride()
        a = buf.reshape(self.height, stride)[:, : self.width * 4].reshape(self.height, self.width, 4)
        return np.stack([a[:, :, 2], a[:, :, 1], a[:, :, 0]], axis=2).copy()  # BGRX in memory

    def save_png(self, path):
        self.surface.write_to_png(path)


class Text:
    """One line of text placed on a canvas: its face, size and baseline start, and the
    box of its ink, so that a name can be laid out first and drawn later."""

    def __init__(self, c, x, y, text, size, family=SANS, bold=False, italic=False, squeeze=1.0):
        self.x, self.y, self.text = x, y, text
        self.face = (size, family, bold, italic, squeeze)
        self.select(c)
        xb, yb, w, h = c.ink(text)
        self.ink = (x + xb, y + yb, x + xb + w, y + yb + h)
        self.width = c.text_width(text)

    @classmethod
    def centred(cls, c, cx, cy, text, size, family=SANS, bold=False, italic=False, squeeze=1.0, cap=None):
        """Centred on (cx, cy) by advance and by the height of the capitals."""
        c.font(size, family, bold, italic, squeeze)
        if cap is None:
            cap = c.cap_height()
        return cls(c, cx - c.text_width(text) / 2, cy + cap / 2, text, size, family, bold, italic, squeeze)

    def select(self, c):
        c.font(*self.face)

    def padded(self, pad):
        x0, y0, x1, y1 = self.ink
        return x0 - pad, y0 - pad, x1 + pad, y1 + pad

    def draw(self, c, colour=(0, 0, 0), halo=None, halo_width=3.0):
        self.select(c)
        c.text(self.x, self.y, self.text, colour, halo, halo_width)

    def cover(self, cr, halo_width):
        """Paints on cr what the text covers, its halo included."""
        select_font(cr, *self.face)
        cr.move_to(self.x, self.y)
        cr.text_path(self.text)
        cr.set_line_width(halo_width)
        cr.set_line_join(cairo.LINE_JOIN_ROUND)
        cr.stroke_preserve()
        cr.fill()


def write_grey_gif(path, rgb, comment=None):
    """A picture drawn in greys only: the palette is the 256 greys, index = grey level."""
    if not (np.array_equal(rgb[:, :, 0], rgb[:, :, 1]) and np.array_equal(rgb[:, :, 1], rgb[:, :, 2])):
        raise ValueError("%s: the drawing holds a colour that is not grey" % path)
    h, w, _ = rgb.shape
    gif.write(path, w, h, rgb[:, :, 0].tobytes(), [(i, i, i) for i in range(256)], comment)


GREY_LEVELS = 192   # palette entries for the greys of a picture with one coloured line


def write_grey_purple_gif(path, rgb, comment=None, colour_entries=256 - GREY_LEVELS):
    """A grey picture with one coloured line: greys get GREY_LEVELS evenly spaced entries,
    the line's anti-aliased mixes with the greys the remaining entries (median cut)."""
    from PIL import Image

    h, w, _ = rgb.shape
    flat = rgb.reshape(-1, 3)
    grey = (flat[:, 0] == flat[:, 1]) & (flat[:, 1] == flat[:, 2])
    indices = np.empty(len(flat), dtype=np.uint8)
    indices[grey] = np.rint(flat[grey, 0].astype(float) * (GREY_LEVELS - 1) / 255).astype(np.uint8)
    palette = [(round(i * 255 / (GREY_LEVELS - 1)),) * 3 for i in range(GREY_LEVELS)]
    coloured = flat[~grey]
    if len(coloured):
        strip = Image.fromarray(coloured.reshape(1, -1, 3), "RGB")
        q = strip.quantize(colour_entries, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
        qp = q.getpalette()[: 3 * colour_entries]
        palette += [tuple(qp[i:i + 3]) for i in range(0, len(qp), 3)]
        indices[~grey] = np.asarray(q, dtype=np.uint8).reshape(-1) + GREY_LEVELS
    palette += [(255, 255, 255)] * (256 - len(palette))
    gif.write(path, w, h, indices.tobytes(), palette[:256], comment)


def write_colour_gif(path, rgb, comment=None):
    """A full-colour drawing reduced to one 256-colour palette by median cut, undithered
    so that lines and letters keep clean edges."""
    from PIL import Image

    h, w, _ = rgb.shape
    q = Image.fromarray(rgb, "RGB").quantize(256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    flat = q.getpalette()
    palette = [tuple(flat[i:i + 3]) for i in range(0, min(len(flat), 768), 3)]
    palette += [(255, 255, 255)] * (256 - len(palette))
    gif.write(path, w, h, np.asarray(q, dtype=np.uint8).tobytes(), palette, comment)
