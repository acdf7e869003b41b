#!/usr/bin/env python3
"""Writes the seed inputs of database_load_fuzz into fuzz/corpus/database_load/.

Each seed is the harness's three bytes of table limits and mode followed by a database file
of 64-byte records, as the program writes it.
"""
import pathlib
import struct

RECORD = 64


def record(fields):
    """A blank record with (offset, bytes) fields put in and CR LF at the end."""
    data = bytearray(b" " * (RECORD - 2) + b"\r\n")
    for offset, value in fields:
        data[offset:offset + len(value)] = value
    return bytes(data)


def text(value):
    return value.encode("cp1252")


def i16(value):
    return struct.pack("<h", value)


def header(types, items, units):
    return record([(0, b"M"), (1, b"Jan05260930"), (12, b"1.30"), (16, b"Dec01261015"),
                   (27, b"1.36"), (31, i16(types)), (33, i16(items)), (35, i16(units))])


def type_rec(name, abbreviation, a, b, first=0, last=0):
    return record([(0, b"T"), (1, text(name)), (31, text(abbreviation)), (35, i16(a)),
                   (37, i16(b)), (39, i16(first)), (41, i16(last))])


def item_rec(name, abbreviation, a, b, unit, price, price2):
    return record([(0, b"I"), (1, text(name)), (31, text(abbreviation)), (35, i16(a)),
                   (37, i16(b)), (39, i16(unit)), (41, i16(price)), (43, i16(price2))])


def market_rec(number, name):
    return record([(0, b"N"), (1, str(number).encode()), (2, text(name))])


def unit_rec(name, kind=b"U"):
    return record([(0, kind), (1, text(name))])


def limits(max_items, max_types, max_units, single_list=False):
    return bytes([max_items, max_types, max_units | (0x80 if single_list else 0)])


SAMPLE = b"".join([
    header(3, 7, 4),
    type_rec("Dairy", "DAIR", 1, 12, 2, 4),
    item_rec("Milk", "DAIR", 1, 12, 1, 249, 239),
    item_rec("Butter", "DAIR", 1, 12, 2, 399, 415),
    item_rec("Eggs", "DAIR", 1, 12, 3, 289, 275),
    type_rec("Produce", "PROD", 3, 2, 6, 7),
    item_rec("Apples", "PROD", 3, 2, 2, 149, 129),
    item_rec("Bananas", "PROD", 3, 2, 2, 59, 69),
    type_rec("Bakery", "BAKE", 7, 9, 9, 10),
    item_rec("Bread", "BAKE", 7, 9, 1, 279, 299),
    item_rec("Bagels", "BAKE", 7, 9, 0, 350, 325),
    market_rec(1, "Fresh Foods"),
    market_rec(2, "Corner Market"),
    unit_rec(""), unit_rec("each"), unit_rec("lb"), unit_rec("dozen"),
    unit_rec("", b"E"),
    item_rec("Stale left-over", "OLD ", 0, 0, 0, 0, 0),
])

# A type without items, no unit records and a file cut inside its last record.
SMALL = b"".join([
    header(2, 1, 1),
    type_rec("Household", "HOUS", 4, 4, 2, 0),
    type_rec("Pets", "PETS", 5, 6, 3, 3),
    item_rec("Cat food", "PETS", 5, 6, 0, 99, 105),
    market_rec(1, "Grand Mart"),
    market_rec(2, "Pet Corner"),
])[:-2]

# Every table exactly full: 6 entries and the end entry, 2 types, 3 units.
FULL = b"".join([
    header(2, 4, 4),
    type_rec("Frozen", "FROZ", 9, 1, 2, 3),
    item_rec("Peas", "FROZ", 9, 1, 0, 119, 109),
    item_rec("Ice cream", "FROZ", 9, 1, 0, 499, 479),
    type_rec("Drinks", "DRIN", 2, 8, 5, 6),
    item_rec("Orange juice", "DRIN", 2, 8, 3, 329, 349),
    item_rec("Water", "DRIN", 2, 8, 1, 89, 99),
    market_rec(1, "Fresh Foods"),
    market_rec(2, "Corner Market"),
    unit_rec(""), unit_rec("bag"), unit_rec("tub"), unit_rec("litre"),
    unit_rec("", b"E"),
])

SEEDS = {
    "sample": limits(40, 10, 5) + SAMPLE,
    "sample_single_list": limits(40, 10, 5, single_list=True) + SAMPLE,
    "small_cut": limits(10, 4, 2) + SMALL,
    "tables_full": limits(6, 1, 3) + FULL,
}

if __name__ == "__main__":
    folder = pathlib.Path(__file__).resolve().parent / "corpus" / "database_load"
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in SEEDS.items():
        (folder / name).write_bytes(data)
