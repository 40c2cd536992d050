"""What only the index pictures carry, beyond the finder's tables: written once, here.

Block columns count from 0 = A, block rows from 0 = 19 (the finder's numbering); TK25
columns and rows are the finder's TK25 grid, row 0 at the south edge.
"""

LETTERS = "ABCDEFGHIJKLMN"


def cell(label):
    """'E24' -> (4, 5)."""
    return LETTERS.index(label[0]), int(label[1:]) - 19


# How the index pictures spell the names where the finder's labels are written without
# their carons or in a short form of their own.
INDEX_SPELLING = {
    "SKOFJA LOKA": "ŠKOFJA LOKA",
    "KRSKO": "KRŠKO",
    "RAVNE NA KOROSKEM": "RAVNE NA KOROŠKEM",
    "LJUBLJANA-SEVER": "LJUBLJANA SEVER",
    "LJUBLJANA-JUG": "LJUBLJANA JUG",
    "BOHINJSKA BISTRICA": "BOH. BISTRICA",
}

# Blocks of the index pictures that the finder's table does not hold (its grid ends at
# column J and row 28, and it has no sheets in E19).
EXTRA_BLOCKS = {
    "E19": "RISNJAK",
    "K26": "VARAŽDIN",
    "K27": "LJUTOMER",
    "K28": "TURNIŠČE",
    "I29": "KONJIŠČE",
    "J29": "MAČKOVCI",
    "K29": "ŠALOVCI",
    "J30": "TRDKOVA",
    "K30": "BUDINCI",
}

# The blocks east of column K. On the index pictures columns L and M are narrow slivers;
# a block there is named in the cell east of it and joined to its sliver by an arrow.
# (first cell, last cell, name): the block spans the cells from first to last in one row.
SLIVER_BLOCKS = [
    ("L26", "L26", "FERKETINEC"),
    ("M26", "M26", "PEKLENICA"),
    ("L28", "M28", "LENDAVSKE GORICE"),
]
# PODTUREN is one box over both slivers and column N, named inside it.
WIDE_BLOCKS = [("L27", "N27", "PODTUREN")]

# TTN10 sections: pairs of block rows (south, north) and the band number of each pair.
TTN10_BANDS = [(0, 1, "01"), (2, 3, "03"), (4, 5, "05"), (6, 7, "07"), (8, 9, "09"), (10, 11, "11")]

# Filled cells of the index pictures.
TTN5_FILLED = ["E24"]
TTN10_FILLED = ["B25", "B26"]  # section B07
TK25_FILLED = "1333"

# TK25 sheets on the index beyond the finder's table: finder columns 23-25, row 11, and
# cells that the table leaves without a record. {(column, row): sheet number}.
TK25_EXTRA_SHEETS = {
    (21, 11): "0613", (22, 11): "0614", (23, 11): "0623",
    (23, 10): "0641", (24, 10): "0642",
    (23, 9): "0643", (24, 9): "0644", (25, 9): "0733",
    (23, 8): "1621", (24, 8): "1622", (25, 8): "1711",
    (22, 7): "1614",
}
# Three records of the finder's table carry a code that departs from the numbering of
# the sheets (a slip in the printed code list); the index shows the sheet's true number.
TK25_NUMBER_CORRECTIONS = {(2, 0): "4612", (16, 1): "3144", (5, 2): "2931"}
# The index reaches one row north of the finder's table and three columns east of it.
TK25_INDEX_COLUMNS = 26
TK25_INDEX_ROWS = 12


def tk25_number(code):
    """'013-3-3' -> '1333': the group's last two digits, the quarter and the cell."""
    return code[1:3] + code[4] + code[6]


def ttn5_index_blocks(finder_blocks):
    """{(column, row): name} of the regular named blocks of the index pictures."""
    blocks = {k: INDEX_SPELLING.get(v, v) for k, v in finder_blocks.items()}
    for label, name in EXTRA_BLOCKS.items():
        blocks[cell(label)] = name
    return blocks


def tk25_index_sheets(records):
    """{(column, row): sheet number} of the 201 sheets on the TK25 index."""
    sheets = {k: tk25_number(code) for k, (name, code) in records.items()}
    sheets.update(TK25_NUMBER_CORRECTIONS)
    sheets.update(TK25_EXTRA_SHEETS)
    return sheets
