#!/usr/bin/python3
"""Writes the program's icons from the pixel art kept as text beside this script.

    /usr/bin/python3 tools/icons/make_icons.py            rewrite resources/*.ico and velvra-32.png
    /usr/bin/python3 tools/icons/make_icons.py --check    exit 1 when a committed file differs
    /usr/bin/python3 tools/icons/make_icons.py --preview DIR   also write each image 8x enlarged

Standard library only, and nothing in the output depends on time or platform, so a
second run gives the same bytes.

One text file holds one image:

    # comment lines, anywhere before "pixels"
    size 32 32
    bits 8                  4 (the 16 standard colours only) or 8
    K 0 0 0 black           legend: one character, red green blue, a name
    . transparent           this character is the transparent ground
    pixels
    KKKK...                 one row per line, top row first, one character a pixel
"""

import argparse
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.join(HERE, "..", "..", "resources")

# The 16-colour palette of Windows icons, in its usual order. Index 0 must stay black:
# a transparent pixel is drawn as black in the colour image under a set mask bit.
STANDARD_16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]

# Each icon file and the images in it, in directory order.
ICONS = [
    ("main.ico", ["main-32-8bit.txt"]),
    ("map.ico", ["map-16-4bit.txt"]),
    ("help.ico", ["help-16-4bit.txt", "help-32-4bit.txt", "help-48-4bit.txt",
                  "help-16-8bit.txt", "help-32-8bit.txt", "help-48-8bit.txt"]),
]
DESKTOP_PNG = ("velvra-32.png", "main-32-8bit.txt")

TRANSPARENT = None


class ArtError(Exception):
    pass


class Image:
    def __init__(self, width, height, bits, pixels):
        self.width = width
        self.height = height
        self.bits = bits
        self.pixels = pixels  # rows of (r, g, b) or TRANSPARENT, top row first


def read_art(path):
    name = os.path.basename(path)
    size = bits = None
    legend = {}
    rows = None
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for number, line in enumerate(lines, 1):
        where = f"{name}:{number}"
        if rows is not None:
            if line == "" and all(not rest for rest in lines[number - 1:]):
                break
            rows.append((where, line))
            continue
        words = line.split()
        if not words or words[0].startswith("#"):
            continue
        if words[0] == "size" and len(words) == 3:
            size = (int(words[1]), int(words[2]))
        elif words[0] == "bits" and len(words) == 2:
            bits = int(words[1])
        elif words[0] == "pixels" and len(words) == 1:
            rows = []
        elif len(words[0]) == 1 and len(words) >= 2:
            key = words[0]
            if key in legend:
                raise ArtError(f"{where}: {key!r} given twice")
            if words[1] == "transparent":
                legend[key] = TRANSPARENT
            elif len(words) >= 4:
                # Words after the three numbers name the colour for the reader.
                rgb = tuple(int(v) for v in words[1:4])
                if any(not 0 <= v <= 255 for v in rgb):
                    raise ArtError(f"{where}: colour out of range")
                legend[key] = rgb
            else:
                raise ArtError(f"{where}: cannot read {line!r}")
        else:
            raise ArtError(f"{where}: cannot read {line!r}")
    if size is None or bits not in (4, 8) or rows is None:
        raise ArtError(f"{name}: needs 'size W H', 'bits 4|8' and 'pixels'")
    width, height = size
    if len(rows) != height:
        raise ArtError(f"{name}: {len(rows)} rows, size says {height}")
    pixels = []
    for where, row in rows:
        if len(row) != width:
            raise ArtError(f"{where}: {len(row)} pixels, size says {width}")
        unknown = set(row) - set(legend)
        if unknown:
            raise ArtError(f"{where}: not in the legend: {''.join(sorted(unknown))!r}")
        pixels.append([legend[c] for c in row])
    return Image(width, height, bits, pixels)


def palette_of(image):
    if image.bits == 4:
        palette = list(STANDARD_16)
        for row in image.pixels:
            for p in row:
                if p is not TRANSPARENT and p not in palette:
                    raise ArtError(f"{p} is not one of the 16 standard colours")
        return palette
    palette = [(0, 0, 0)]
    for row in image.pixels:
        for p in row:
            if p is not TRANSPARENT and p not in palette:
                palette.append(p)
    if len(palette) > 256:
        raise ArtError("more than 256 colours")
    # The unused entries stay black, so the palette is always the full 256.
    return palette + [(0, 0, 0)] * (256 - len(palette))


def row_bytes(bits_per_row):
    return (bits_per_row + 31) // 32 * 4


def bmp_of(image):
    """The BMP inside an icon entry: header, palette, colour rows and mask rows, bottom row first."""
    palette = palette_of(image)
    index = {}
    for i, rgb in enumerate(palette):
        index.setdefault(rgb, i)
    w, h, bits = image.width, image.height, image.bits
    xor_stride, and_stride = row_bytes(w * bits), row_bytes(w)
    colour = bytearray()
    mask = bytearray()
    for row in reversed(image.pixels):
        line = bytearray(xor_stride)
        bitmask = bytearray(and_stride)
        for x, p in enumerate(row):
            i = 0 if p is TRANSPARENT else index[p]
            if p is TRANSPARENT:
                bitmask[x // 8] |= 0x80 >> (x % 8)
            if bits == 8:
                line[x] = i
            else:
                line[x // 2] |= i << (4 if x % 2 == 0 else 0)
        colour += line
        mask += bitmask
    header = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, bits, 0,
                         len(colour) + len(mask), 0, 0, 0, 0)
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    return header + table + bytes(colour) + bytes(mask)


def ico_of(images):
    entries = bytearray()
    bodies = bytearray()
    offset = 6 + 16 * len(images)
    for image in images:
        body = bmp_of(image)
        colours = 16 if image.bits == 4 else 0  # 0 stands for 256 and more
        entries += struct.pack("<BBBBHHII", image.width % 256, image.height % 256, colours, 0,
                               1, image.bits, len(body), offset)
        bodies += body
        offset += len(body)
    return struct.pack("<HHH", 0, 1, len(images)) + bytes(entries) + bytes(bodies)


def png_of(rows):
    """A plain 8-bit RGB PNG of the given rows of (r, g, b)."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in rows)
    ihdr = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def opaque_rows(image, scale=1):
    """Rows for a PNG; a transparent pixel shows as a grey chequer so it stands out."""
    rows = []
    for y, row in enumerate(image.pixels):
        for sy in range(scale):
            line = []
            for x, p in enumerate(row):
                for sx in range(scale):
                    if p is TRANSPARENT:
                        light = ((x * scale + sx) // 4 + (y * scale + sy) // 4) % 2
                        p = (200, 200, 200) if light else (150, 150, 150)
                    line.append(p)
            rows.append(line)
    return rows


def outputs():
    """Every file to write, as (name in resources/, bytes)."""
    art = {}

    def image(name):
        if name not in art:
            art[name] = read_art(os.path.join(HERE, name))
        return art[name]

    files = [(ico, ico_of([image(n) for n in names])) for ico, names in ICONS]
    main = image(DESKTOP_PNG[1])
    if any(p is TRANSPARENT for row in main.pixels for p in row):
        raise ArtError(f"{DESKTOP_PNG[1]}: the desktop icon must be opaque")
    files.append((DESKTOP_PNG[0], png_of(main.pixels)))
    return files, art


def main():
    parser = argparse.ArgumentParser(description="Write the icons from their pixel art.")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; exit 1 when a file in resources/ differs")
    parser.add_argument("--out", default=RESOURCES, help="folder to write to (resources/)")
    parser.add_argument("--preview", metavar="DIR", help="also write each image enlarged 8x as PNG")
    args = parser.parse_args()
    try:
        files, art = outputs()
    except (ArtError, OSError, ValueError) as e:
        print(f"make_icons: {e}", file=sys.stderr)
        return 2
    stale = []
    for name, data in files:
        path = os.path.join(args.out, name)
        if args.check:
            try:
                with open(path, "rb") as f:
                    same = f.read() == data
            except OSError:
                same = False
            if not same:
                stale.append(name)
        else:
            with open(path, "wb") as f:
                f.write(data)
    if args.preview:
        os.makedirs(args.preview, exist_ok=True)
        for name, image in art.items():
            with open(os.path.join(args.preview, name[:-4] + ".png"), "wb") as f:
                f.write(png_of(opaque_rows(image, 8)))
    if stale:
        print("make_icons: not up to date with the pixel art: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
