"""Draws the four map pictures into resources/ from the extract in data/."""
import os
import sys

import draw
import geo
import bigmap
import indexes

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RESOURCES = os.path.join(ROOT, "resources")

# The sources line written into each picture as its GIF comment.
BORDER_SOURCE = "National border: (c) OpenStreetMap contributors, ODbL 1.0."
BASE_MAP_SOURCE = (
    "Base map: (c) OpenStreetMap contributors, ODbL 1.0 (border, coast); GeoNames, CC BY 4.0 "
    "(places); GSHHG, Wessel and Smith, LGPL-3+ (Sava, Drava, Mura, Kolpa and other rivers; "
    "lakes); Natural Earth, public domain (Ljubljanica). The project's own table: roads, "
    "peaks, range names, the shore of Lake Bled, and the rivers Soca, Vipava, Savinja, Krka "
    "and Sora as schematic lines through the places on them.")
COMMENTS = {
    "KartaTTN": "Velvra iz koordinat: TTN5 and TTN10 sheet division. " + BASE_MAP_SOURCE,
    "KartaTTN5": "Velvra iz koordinat: TTN5 block index. " + BORDER_SOURCE,
    "KartaTTN10": "Velvra iz koordinat: TTN10 section index. " + BORDER_SOURCE,
    "KartaTK": "Velvra iz koordinat: TK25 sheet index. " + BORDER_SOURCE,
}


def main(argv):
    png_dir = argv[1] if len(argv) > 1 else None
    extract = geo.load_extract()
    pictures = {
        "KartaTTN": bigmap.sheet_division(extract),
        "KartaTTN5": indexes.ttn5(extract, None),
        "KartaTTN10": indexes.ttn10(extract, None),
        "KartaTK": indexes.tk25(extract, None)[0],
    }
    for name, canvas in pictures.items():
        rgb = canvas.rgb()
        path = os.path.join(RESOURCES, name + ".gif")
        if name == "KartaTTN":
            draw.write_colour_gif(path, rgb, COMMENTS[name])
        elif name == "KartaTK":
            draw.write_grey_purple_gif(path, rgb, COMMENTS[name])
        else:
            draw.write_grey_gif(path, rgb, COMMENTS[name])
        if png_dir:
            canvas.save_png(os.path.join(png_dir, name + ".png"))
        print("wrote", path)


if __name__ == "__main__":
    main(sys.argv)
