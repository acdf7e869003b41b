#!/usr/bin/env python3
"""Writes the damaged catalogue, list and settings files beside this script.

Each file is a whole file of its kind with one kind of damage; the table in
tests/app/damaged_files_test.cpp says what the program must make of each. Run it again after
changing a case; the files are committed, so the tests do not need it.
"""
import pathlib
import random
import struct

HERE = pathlib.Path(__file__).resolve().parent
CRLF = b"\r\n"


def record(kind, fields=b""):
    """A 64-byte catalogue record: kind, fields, blanks, CR LF."""
    body = kind + fields
    return body + b" " * (62 - len(body)) + CRLF


def text(value, width):
    return value.encode("cp1252").ljust(width)[:width]


def header(types, items, units):
    return record(b"M", text("Jan05260930", 11) + b"1.30" + text("Dec01261015", 11) + b"1.35"
                  + struct.pack("<hhh", types, items, units))


def type_rec(name, abbreviation, aislea, aisleb):
    return record(b"T", text(name, 30) + text(abbreviation, 4) + struct.pack("<hhhh", aislea, aisleb, 0, 0))


def item_rec(name, abbreviation, aislea, aisleb, unit, price, price2):
    return record(b"I", text(name, 30) + text(abbreviation, 4)
                  + struct.pack("<hhhhh", aislea, aisleb, unit, price, price2))


def catalogue_records(units=("", "each", "lb")):
    return ([header(2, 5, len(units)),
             type_rec("Dairy", "DAIR", 1, 12),
             item_rec("Milk", "DAIR", 1, 12, 1, 249, 239),
             item_rec("Butter", "DAIR", 1, 12, 2, 399, 415),
             type_rec("Produce", "PROD", 3, 2),
             item_rec("Apples", "PROD", 3, 2, 2, 149, 129),
             record(b"N", b"1" + text("Fresh Foods", 29)),
             record(b"N", b"2" + text("Corner Market", 29))]
            + [record(b"U", text(unit, 10)) for unit in units]
            + [record(b"E")])


def entry(quantity, description, aislea, price, aisleb, price2, comment=""):
    line = (quantity.ljust(6)[:6] + " " + description.ljust(30) + " " + comment.ljust(30)
            + "01" + f"{aislea:03d}{price:06d}{aisleb:03d}{price2:06d}")
    assert len(line) == 88
    return line.encode("cp1252")


LIST_HEADER = b"SLHDRMar012409151.36Mar022410001.36   $7.22   $6.72"
ENTRIES = [entry("2", "Milk", 1, 249, 12, 239), entry("1.5", "Apples", 3, 149, 2, 129, "green"),
           entry("1", "Butter", 1, 399, 12, 415)]

SETTINGS_LINES = [b"; my groceries", b"[control]", b"mktname1=Corner Shop", b"pricing=-1",
                  b"marketnum= 1", b"", b"[printer]", b"fontname=Courier", b"fontsize= 10",
                  b"cols= 2"]


def junk(seed, size):
    generator = random.Random(seed)
    return bytes(generator.randrange(256) for _ in range(size))


def catalogues():
    whole = b"".join(catalogue_records())
    yield "dbase-cut-in-header", whole[:40]
    yield "dbase-cut-in-record", whole[:4 * 64 + 25]                     # inside Butter
    yield "dbase-padded-records", b"".join(r[:62] + b"  " + CRLF for r in catalogue_records())
    yield "dbase-count-zero", header(2, 0, 3) + whole[64:]
    yield "dbase-too-many-units", b"".join(catalogue_records([""] + [f"unit{i}" for i in range(60)]))
    records = catalogue_records()
    yield "dbase-unknown-kind", b"".join(records[:3] + [record(b"X", text("Bogus", 30))] + records[3:])
    noise = bytearray(junk(1, 1024))
    noise[33:35] = struct.pack("<h", 12)   # a header that counts items
    noise[64] = 0x9C                        # and a second record of no known kind
    yield "dbase-binary-junk", bytes(noise)
    yield "dbase-huge-line", records[0] + b"Pasted text " * 25 + CRLF + b"".join(records[1:])
    yield "dbase-lf-only", b"".join(r[:62] + b"\n" for r in records)
    yield "dbase-mixed-line-ends", b"".join(r if i % 2 else r[:62] + b"\n" for i, r in enumerate(records))


def lists():
    whole = CRLF.join([LIST_HEADER] + ENTRIES) + CRLF
    yield "list-cut-in-tag.sml", b"SLH"
    yield "list-cut-in-header.sml", LIST_HEADER[:30]
    yield "list-cut-in-entry.sml", whole[:len(whole) - 50]
    yield "list-zero-padded.sml", whole + b"\0" * 512
    yield "list-binary-junk.sml", LIST_HEADER + CRLF + junk(2, 700)
    yield "list-wrong-kind.sml", b"".join(catalogue_records())[:5 * 64]
    yield "list-huge-line.sml", CRLF.join([LIST_HEADER, ENTRIES[0], b"note " * 4000, ENTRIES[1]]) + CRLF
    yield "list-padded-lines.sml", CRLF.join([LIST_HEADER] + [e + b" " * 12 for e in ENTRIES]) + CRLF
    yield "list-lf-only.sml", b"\n".join([LIST_HEADER] + ENTRIES) + b"\n"
    yield "list-mixed-line-ends.sml", (LIST_HEADER + b"\n" + ENTRIES[0] + CRLF + ENTRIES[1] + b"\r\r\n"
                                       + ENTRIES[2])


def settings():
    whole = CRLF.join(SETTINGS_LINES) + CRLF
    yield "settings-cut-in-line.ini", whole + b"[lay"
    yield "settings-zero-padded.ini", whole + b"\0" * 300
    yield "settings-binary-junk.ini", junk(3, 600)
    yield "settings-huge-line.ini", whole + b"pasted text " * 500 + CRLF
    yield "settings-wrong-kinds.ini", whole + b"[layout]\r\nitemscolor=99999999999\r\n[fonts]\r\nitemssz=big\r\n"
    yield "settings-lf-only.ini", b"\n".join(SETTINGS_LINES) + b"\n"
    yield "settings-mixed-line-ends.ini", (b"[control]\nmktname1=Corner Shop\r\r\npricing=-1\r\n"
                                           b"[printer]\r\nfontsize= 10 \r\r\n")


for name, data in [*catalogues(), *lists(), *settings()]:
    (HERE / name).write_bytes(data)
