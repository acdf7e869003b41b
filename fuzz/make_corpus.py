#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz harnesses into fuzz/corpus/<name>/.

Each seed is the harness's leading option bytes (see the comment at the top of its
fuzz/<name>_fuzz.cpp) followed by a file as the program writes or reads it: database files of
64-byte records, shopping lists, settings files, the message library, export files, and the
texts of numbers, prices and date patterns.
"""
import pathlib
import struct

ROOT = pathlib.Path(__file__).resolve().parent.parent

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

DATABASE_SEEDS = {
    "sample": limits(40, 10, 5) + SAMPLE,
    "sample_single_list": limits(40, 10, 5, single_list=True) + SAMPLE,
    "small_cut": limits(10, 4, 2) + SMALL,
    "tables_full": limits(6, 1, 3) + FULL,
}



def crlf(lines):
    return b"".join(line + b"\r\n" for line in lines)


def pick_line(quantity, description, comment, unit, aisle1, price1, aisle2, price2):
    """An 88-character shopping-list entry."""
    line = bytearray(b" " * 88)
    for offset, width, value in [(0, 6, quantity), (7, 30, text(description)),
                                 (38, 30, text(comment)), (68, 2, b"%02d" % unit),
                                 (70, 3, b"%03d" % aisle1), (73, 6, b"%06d" % price1),
                                 (79, 3, b"%03d" % aisle2), (82, 6, b"%06d" % price2)]:
        line[offset:offset + len(value[:width])] = value[:width]
    return bytes(line)


LIST_HEADER = b"SLHDRMar012409151.20Mar022410001.21$1.00   $2.00   "
MILK = pick_line(b"2.00", "Milk", "", 1, 1, 249, 12, 239)
APPLES = pick_line(b"1.50", "Apples", "the green ones", 2, 3, 149, 2, 129)
BREAD = pick_line(b"1", "Bread", "", 1, 7, 279, 9, 299)

# Option byte (see list_file_fuzz.cpp), then the file.
LIST_SEEDS = {
    "three_entries": b"\x04" + crlf([LIST_HEADER, MILK, APPLES, BREAD]),
    "merged_comma": b"\x0e" + crlf([LIST_HEADER, pick_line(b"0,25", "Cheese", "", 0, 4, 1050,
                                                           5, 999)]),
    "header_only": b"\x00" + crlf([LIST_HEADER]),
    "lf_short_header": b"\x05" + b"SLHDRJan01\n" + MILK + b"\n" + BREAD,
    "not_a_list": b"\x00" + b"Dear diary,\r\nMilk and bread\r\n",
}

HAND_MADE_INI = crlf([
    b"; Grocella settings, edited by hand", b"[Control]", b"MktName1 = Corner Shop",
    b"mktname2=", b"  Pricing = -1", b"MarketNum=1", b"slwords=LIST ,Pg ,Row ,Stopped, Things",
    b"; keep this note", b"[printer]", b"FontSize = 12", b"Device=HP LaserJet,HPPCL,LPT1:",
    b"leftmargin=7", b"", b"[My Own]", b"Colour = blue", b"[Recent Files]",
    b"RecentFile1=/lists/B.SML", b"RecentFile2=/lists/C.SML", b"RecentFile3=Not Used", b"",
    b"[layout]", b"Picksvis=-1", b"Pickstop=999", b"[sounds]", b"GrocellaPick=pick.wav"])

PROGRAM_INI = crlf([
    b"[control]", b"mktname1=Acme Mkt", b"mktname2=Zed's Market", b"pricing=-1", b"marketnum= 0",
    b"soundsupt= 2", b"", b"[printer]", b"device=unknown", b"fontname=Courier", b"fontsize= 12",
    b"fontbold= 0", b"fontitalic= 0", b"leftmargin= 5", b"topmargin= 3", b"bottommargin= 3",
    b"cols= 1", b"rightmargin= 2", b"comment= 0", b"unitprice= 0", b"", b"[layout]",
    b"formwidth= 9210", b"formheight= 6555", b"formtop= 600", b"formleft= 150",
    b"itemsvis= 0", b"itemstop= 105", b"itemsleft= 2040", b"itemsheight= 4397",
    b"itemswidth= 2445", b"amntstop= 1170", b"amntsleft= 4695", b"picksvis=-1",
    b"btnbarvis=-1", b"itemscolor= 65535", b"amntscolor= 16777215", b"", b"[fonts]",
    b"items=MS Sans Serif", b"itemssz= 9.75", b"itemsco= 0", b"itemsbo=-1", b"picksun= 0", b"",
    b"[intl]", b"iCurrDigits=2", b"iStrTime=h:mm AMPM", b"", b"[init]", b"maxtypes=100",
    b"maxitems=300", b"maxunits=50", b"maxmsgs=20", b"maxerrs=15", b"itemswide=3000",
    b"amtdecimals=2", b"switches=LOG TRACE"])

LAYOUT_INI = b"[layout]\nformwidth= 9210.5\nitemsvis=-1\ntypestop= 1245\n[fonts]\ntypessz= 8.25\n"

# Key byte and value length (see profile_file_fuzz.cpp), the value, then the file.
PROFILE_SEEDS = {
    "hand_made": b"\x00\x0b  New Shop  " + HAND_MADE_INI,
    "program_written": b"\x0d\x03400" + PROGRAM_INI,
    "lf_layout": b"\x07\x05 1.25" + LAYOUT_INI,
    "empty": b"\x05\x00",
    "open_last_line_cr": b"\x00\x04Shop" + b"[control]\nslwords=A ,B ,C ,D , E\r",
}

# Mode byte (see settings_fuzz.cpp), then the file.
SETTINGS_SEEDS = {
    "hand_made": b"\x00" + HAND_MADE_INI,
    "program_written": b"\x00" + PROGRAM_INI,
    "layout_1": b"\x01" + LAYOUT_INI,
    "layout_2": b"\x02" + PROGRAM_INI,
}


def message_seeds():
    """The message library in pieces of whole lines that fit the runs' input size."""
    seeds = {}
    piece = b""
    for line in (ROOT / "data" / "messages.txt").read_bytes().splitlines(keepends=True):
        if len(piece) + len(line) > 3000:
            seeds["messages_%d" % len(seeds)] = piece
            piece = b""
        piece += line
    seeds["messages_%d" % len(seeds)] = piece
    seeds["utf8_and_bad_lines"] = "7\tCaf\u00e9 \u20ac5\r\n-3\tminus\nx\tno\n12\r\n\t\n".encode()
    return seeds


SAMPLE_EXPORT = crlf([
    b"M m197 3 m198 10              U/M's= 4 ",
    b"T Dairy                         DAIR 001 012",
    b"I Milk                          DAIR 001 012 002.49 002.39 each      ",
    b"I Butter                        BUTR 001 012 003.99 004.15 lb        ",
    b"I Eggs                          DAIR 001 012 002.89 002.75 dozen     ",
    b"T Produce                       PROD 003 002",
    b"I Apples                        PROD 003 002 001.49 001.29 lb        ",
    b"I Bananas                       PROD 003 002 000.59 000.69 lb        ",
    b"T Bakery                        BAKE 007 009",
    b"I Bread                         BAKE 007 009 002.79 002.99 each      ",
    b"I Bagels                        BAKE 007 009 003.50 003.25           "])

# Table limits and options (see exp_imp_import_fuzz.cpp), then the export file.
EXPORT_SEEDS = {
    "sample_priced": bytes([40, 10, 5 | 0x80]) + SAMPLE_EXPORT,
    "sample_tight": bytes([8, 2, 2]) + SAMPLE_EXPORT,
    "types_only_lf": bytes([20, 5, 0x83]) + b"T Frozen\nT Drinks                        DRIN 002 008\n",
    "errors": bytes([20, 5, 0x83]) + b"X bad\r\nI before a type\r\nT Deli\r\nI Ham   \r\n\r\n",
}

# Value, decimals and separator bytes (see number_format_fuzz.cpp), then the text.
NUMBER_SEEDS = {
    "price_mask": struct.pack("<q", 12345) + b"\x02\x00" + b"###,##0.00",
    "negative_plain": struct.pack("<q", -5) + b"\x01\x00" + b" -0.5 ",
    "zero_hash": struct.pack("<q", 0) + b"\x04\x01" + b"#.##",
    "exponent": struct.pack("<q", 1) + b"\x00\x00" + b"1.5e308 pt",
    "comma": struct.pack("<q", -9223372036854775808) + b"\x12\x01" + b"+12,375",
}

# Price and option bytes (see price_text_fuzz.cpp), then the text.
PRICE_SEEDS = {
    "half_even": struct.pack("<h", 125) + bytes([6 << 2]) + b"0.125",
    "whole_units": struct.pack("<h", -32768) + bytes([1 | 13 << 2]) + b" 2.5 ",
    "comma_quantity": struct.pack("<h", 199) + bytes([2 | 6 << 2]) + b",25",
    "too_big": struct.pack("<h", 32767) + bytes([0]) + b"327.675",
}

# Date and time bytes (see date_format_fuzz.cpp), then the pattern.
DATE_SEEDS = {
    "clock": bytes([0xEA, 0x07, 11, 21, 14, 5, 9, 2]) + b"h:mm AMPM",
    "long_date": bytes([0xEA, 0x07, 0, 0, 0, 0, 0, 0]) + b"dddd, MMMM d, yyyy 'at' HH:mm:ss",
    "quoted_open": bytes([0, 0, 5, 30, 23, 59, 59, 6]) + b"ap 'unclosed M d",
    "short": bytes([0x10, 0x27, 1, 1, 12, 0, 0, 1]) + b"M/d/yy",
}

SEEDS = {
    "database_load": DATABASE_SEEDS,
    "list_file": LIST_SEEDS,
    "profile_file": PROFILE_SEEDS,
    "settings": SETTINGS_SEEDS,
    "message_library": message_seeds(),
    "exp_imp_import": EXPORT_SEEDS,
    "number_format": NUMBER_SEEDS,
    "price_text": PRICE_SEEDS,
    "date_format": DATE_SEEDS,
}

if __name__ == "__main__":
    for harness, seeds in SEEDS.items():
        folder = ROOT / "fuzz" / "corpus" / harness
        folder.mkdir(parents=True, exist_ok=True)
        for name, data in seeds.items():
            (folder / name).write_bytes(data)
