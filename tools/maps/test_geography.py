"""Known places land in their blocks and sheets when placed through the pictures' own
projection and layout code. Needs only the committed extract, not the npm data."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import finder_data  # noqa: E402
import geo  # noqa: E402
import index_data  # noqa: E402
import layout  # noqa: E402


class Projection(unittest.TestCase):
    def test_grid_and_bessel_agree_with_the_finder_within_a_millimetre(self):
        # The finder's worked example: typed Y 460000, X 100000.
        y, x = geo.bessel_to_grid(14.4831086577, 46.0432942326)
        self.assertAlmostEqual(y, 460000, delta=0.001)
        self.assertAlmostEqual(x, 100000, delta=0.001)

    def test_wgs84_data_are_shifted_to_the_mgi_datum(self):
        # Taken as Bessel degrees without the shift, a WGS84 point lands some 366 m off
        # in Y and 32 m in X: the shift must be applied, and by that much.
        lon, lat = 14.50513, 46.05108
        shifted = geo.wgs84_to_grid(lon, lat)
        unshifted = geo.bessel_to_grid(lon, lat)
        self.assertAlmostEqual(abs(unshifted[0] - shifted[0]), 366, delta=15)
        self.assertAlmostEqual(abs(unshifted[1] - shifted[1]), 32, delta=15)

    def test_fixed_pipeline_is_the_epsg_transformation_to_the_national_grid(self):
        from pyproj.transformer import TransformerGroup
        best = TransformerGroup("EPSG:4326", "EPSG:3912", always_xy=True).transformers[0]
        self.assertIn("MGI 1901 to WGS 84 (16)", best.description)
        for lon, lat in [(13.4, 45.4), (14.50513, 46.05108), (16.6, 46.9)]:
            with self.subTest(lon=lon, lat=lat):
                ours = geo.wgs84_to_grid(lon, lat)
                theirs = best.transform(lon, lat)
                self.assertAlmostEqual(ours[0], theirs[0], delta=0.01)
                self.assertAlmostEqual(ours[1], theirs[1], delta=0.01)


class KnownPlaces(unittest.TestCase):
    extract = geo.load_extract()
    tk25 = finder_data.tk25_records()[0]
    sheets = index_data.tk25_index_sheets(tk25)

    def grid(self, name):
        p = geo.place(self.extract, name)
        return geo.wgs84_to_grid(p["lon"], p["lat"])

    def test_blocks(self):
        for name, block in [("Ljubljana", "E24"), ("Koper", "B20"), ("Maribor", "I27"),
                            ("Murska Sobota", "J28"), ("Novo mesto", "G22"), ("Celje", "G25")]:
            with self.subTest(name):
                self.assertEqual(layout.block_label(*layout.block_of(*self.grid(name))), block)

    def test_tk25_cells(self):
        for name, sheet_name, number in [("Ljubljana", "LJUBLJANA", "1333"),
                                         ("Murska Sobota", "MURSKA SOBOTA", "0632"),
                                         ("Koper", "KOPER", "2834")]:
            with self.subTest(name):
                cell = layout.tk25_cell_of(*self.grid(name))
                self.assertEqual(self.tk25[cell][0], sheet_name)
                self.assertEqual(self.sheets[cell], number)

    def test_places_lie_inside_slovenia_on_the_drawn_border(self):
        from shapely.geometry import Point, Polygon
        rings = [Polygon(zip(*geo.wgs84_to_grid(*zip(*p[0])))) for p in self.extract["land"]["SVN"]]
        for name in ["Ljubljana", "Koper", "Maribor", "Murska Sobota", "Lendava", "Piran"]:
            with self.subTest(name):
                self.assertTrue(any(r.contains(Point(self.grid(name))) for r in rings))
        trieste = self.extract and geo.place(self.extract, "Trieste", "IT")
        point = Point(geo.wgs84_to_grid(trieste["lon"], trieste["lat"]))
        self.assertFalse(any(r.contains(point) for r in rings))


class IndexData(unittest.TestCase):
    def test_the_tk25_index_holds_every_sheet_of_the_finder_and_201_in_all(self):
        records = finder_data.tk25_records()[0]
        sheets = index_data.tk25_index_sheets(records)
        self.assertEqual(len(sheets), 201)
        self.assertTrue(set(records) <= set(sheets))
        self.assertEqual(len(set(sheets.values())), 201)

    def test_the_ttn5_index_names_every_block_of_the_finder(self):
        blocks = finder_data.ttn5_blocks()
        named = index_data.ttn5_index_blocks(blocks)
        self.assertEqual(len(blocks), 80)
        self.assertTrue(set(blocks) <= set(named))
        self.assertEqual(named[(4, 5)], "LJUBLJANA SEVER")
        self.assertEqual(named[(9, 9)], "RADGONA")


if __name__ == "__main__":
    unittest.main()
