"""Draws the four map pictures into resources/ from the extract in data/."""
import os
import sys

import draw
import geo
import bigmap
import indexes

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RESOURCES = os.path.join(ROOT, "resources")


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
            draw.write_colour_gif(path, rgb)
        elif name == "KartaTK":
            draw.write_grey_purple_gif(path, rgb)
        else:
            draw.write_grey_gif(path, rgb)
        if png_dir:
            canvas.save_png(os.path.join(png_dir, name + ".png"))
        print("wrote", path)


if __name__ == "__main__":
    main(sys.argv)
