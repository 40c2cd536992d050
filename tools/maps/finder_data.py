"""Reads the sheet finder's own tables and grid constants from its C++ headers, so that
the pictures show exactly the blocks, sheets and grid that the program computes with."""
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
FINDER = os.path.join(ROOT, "finder")

_CONSTANT = re.compile(r"inline constexpr (?:double|int) (k\w+) = ([-0-9.]+);")
_SLOT = re.compile(r'^\s*/\*\s*(\d+)\s*\*/\s*"((?:[^"\\]|\\.)*)",\s*$')


def _read(name):
    with open(os.path.join(FINDER, name), encoding="utf-8") as f:
        return f.read()


def grid_constants():
    values = {name: float(value) for name, value in _CONSTANT.findall(_read("Grid.h"))}
    if len(values) < 13:
        raise ValueError("Grid.h: expected its thirteen constants, found %d" % len(values))
    return values


def _table(name, size_name):
    text = _read(name)
    size = re.search(r"inline constexpr std::size_t %s = ([^;]+);" % size_name, text).group(1)
    slots = {}
    for line in text.splitlines():
        m = _SLOT.match(line)
        if m:
            slots[int(m.group(1))] = m.group(2)
    expected = sorted(slots)
    if expected != list(range(len(slots))):
        raise ValueError("%s: slots are not numbered 0..n-1" % name)
    return [slots[i] for i in expected], size


def ttn5_blocks():
    """{(column, row): name} for the named blocks of the finder's table, column 0 = A,
    row 0 = 19; the name is the label without its last word (letter and row number)."""
    g = grid_constants()
    table, _ = _table("Ttn5Table.h", "kTtn5Slots")
    columns, rows = int(g["kTtn5BlockColumns"]), int(g["kTtn5BlockRows"])
    if len(table) != 1 + columns * rows:
        raise ValueError("Ttn5Table.h: %d slots" % len(table))
    blocks = {}
    for slot in range(1, len(table)):
        text = table[slot]
        if text == "*":
            continue
        column, row = (slot - 1) % columns, (slot - 1) // columns
        blocks[(column, row)] = text.rsplit(" ", 1)[0]
    return blocks


def tk25_records():
    """{(column, row): (name, code)} for the TK25 cells holding a record, column 0 at
    the grid's west edge, row 0 at its south edge."""
    table, _ = _table("Tk25Table.h", "kTk25Slots")
    text = _read("Tk25Table.h")
    columns = int(re.search(r"kTk25Columns = (\d+);", text).group(1))
    rows = int(re.search(r"kTk25Rows = (\d+);", text).group(1))
    if len(table) != columns * rows:
        raise ValueError("Tk25Table.h: %d slots" % len(table))
    records = {}
    for slot, record in enumerate(table):
        if record == "*":
            continue
        records[(slot % columns, slot // columns)] = (record[0:21].rstrip(), record[21:28])
    return records, columns, rows
