/*
 * Translates between the catalogue's structs and the 64-byte records of the database file, and
 * locates records in a file image held in memory. The encoders blank a record and then fill fields
 * at fixed offsets; the decoders read those same offsets, so a field moved on one side must move
 * on the other. Records are numbered from 1: record n starts at byte (n - 1) * 64.
 */
#include "catalogue/db_records.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace grocella {

namespace {

// Spaces, and CR LF at the end.
void blankRecord(char* record) {
    std::memset(record, ' ', kDbRecordLength - 2);
    record[62] = '\r';
    record[63] = '\n';
}

std::string blankRecord() {
    std::string record(kDbRecordLength, ' ');
    blankRecord(record.data());
    return record;
}

// Text in a blank record's field of width bytes, cut to the width.
void putText(char* record, std::size_t offset, std::string_view text, std::size_t width) {
    // Nothing is padded here: a shorter text relies on the spaces already in the record, while a
    // 35-byte text in a 30-byte field loses its last five.
    std::memcpy(record + offset, text.data(), std::min(text.size(), width));
}

void putInt16(char* record, std::size_t offset, std::int16_t value) {
    // The low byte goes first, so 300 (0x012C) is stored as 2C 01. Going through the unsigned type
    // keeps the bit pattern of negative values: -1 becomes FF FF.
    const auto bits = static_cast<std::uint16_t>(value);
    record[offset] = static_cast<char>(bits & 0xFF);
    record[offset + 1] = static_cast<char>(bits >> 8);
}

} // namespace

std::string encodeHeader(const DbHeaderRec& header) {
    std::string record = blankRecord();
    record[0] = header.kind;
    putText(record.data(), 1, header.created.raw(), 11);
    putText(record.data(), 12, header.createdVersion.raw(), 4);
    putText(record.data(), 16, header.updated.raw(), 11);
    putText(record.data(), 27, header.updatedVersion.raw(), 4);
    putInt16(record.data(), 31, header.types);
    putInt16(record.data(), 33, header.items);
    putInt16(record.data(), 35, header.units);
    return record;
}

DbHeaderRec decodeHeader(std::string_view record) {
    DbHeaderRec header;
    header.kind = record[0];
    header.created = record.substr(1, 11);
    header.createdVersion = record.substr(12, 4);
    header.updated = record.substr(16, 11);
    header.updatedVersion = record.substr(27, 4);
    header.types = dbInt16(record, 31);
    header.items = dbInt16(record, 33);
    header.units = dbInt16(record, 35);
    return header;
}

// record must point to 64 writable bytes, all of which are overwritten; bytes 45 to 61 stay
// spaces.
void encodeItemInto(const ItemRec& item, char* record) {
    blankRecord(record);
    record[0] = item.kind;
    putText(record, 1, item.description.raw(), 30);
    putText(record, 31, item.abbreviation.raw(), 4);
    putInt16(record, 35, item.aislea);
    putInt16(record, 37, item.aisleb);
    putInt16(record, 39, item.unit);
    putInt16(record, 41, item.price);
    putInt16(record, 43, item.price2);
}

std::string encodeItem(const ItemRec& item) {
    std::string record(kDbRecordLength, ' ');
    encodeItemInto(item, record.data());
    return record;
}

ItemRec decodeItem(std::string_view record) {
    ItemRec item;
    decodeItemInto(record, item);
    return item;
}

void encodeTypeInto(const TypeRec& type, char* record) {
    blankRecord(record);
    record[0] = ItemKind::TypeHeader;
    putText(record, 1, type.description.raw(), 30);
    putText(record, 31, type.abbreviation.raw(), 4);
    putInt16(record, 35, type.aislea);
    putInt16(record, 37, type.aisleb);
    putInt16(record, 39, type.first);
    putInt16(record, 41, type.last);
}

std::string encodeType(const TypeRec& type) {
    std::string record(kDbRecordLength, ' ');
    encodeTypeInto(type, record.data());
    return record;
}

// The stored first and last are not read back: Database::load works them out again from the
// positions the entries take in the list.
TypeRec decodeType(std::string_view record) {
    TypeRec type;
    type.description = record.substr(1, 30);
    type.abbreviation = record.substr(31, 4);
    type.aislea = dbInt16(record, 35);
    type.aisleb = dbInt16(record, 37);
    return type;
}

std::string encodeMarket(int number, std::string_view name) {
    std::string record = blankRecord();
    record[0] = 'N';
    // number has to be a single digit; the loader takes 1 or 2 and treats anything else as 1.
    record[1] = static_cast<char>('0' + number);
    putText(record.data(), 2, name, 29);
    return record;
}

std::string encodeUnit(char kind, std::string_view name) {
    std::string record = blankRecord();
    record[0] = kind;
    putText(record.data(), 1, name, 10);
    return record;
}

std::size_t dbRecordCount(std::string_view bytes) {
    // Rounds up so that a cut last record still counts: 64 bytes give 1, 65 give 2, and an empty
    // file gives 0.
    return (bytes.size() + kDbRecordLength - 1) / kDbRecordLength;
}

// Meant for a record with at most 64 bytes left in the file: record 2 of a 100-byte file gets 36
// bytes and 28 spaces, and one past the end is all spaces. The returned view points into padded
// and lasts only until that string changes.
std::string_view paddedDbRecord(std::string_view bytes, std::size_t n, std::string& padded) {
    const std::size_t offset = (n - 1) * kDbRecordLength;
    padded.assign(kDbRecordLength, ' ');
    if (offset < bytes.size())
        padded.replace(0, bytes.size() - offset, bytes.substr(offset));
    return padded;
}

char* dbRecordSlot(std::string& bytes, std::size_t n) {
    const std::size_t offset = (n - 1) * kDbRecordLength;
    // Growing fills with zero bytes, including any records skipped over: slot 3 of an empty string
    // makes it 192 bytes long. Growth can move the buffer, so pointers from earlier calls must not
    // be kept across it.
    if (bytes.size() < offset + kDbRecordLength)
        bytes.resize(offset + kDbRecordLength, '\0');
    return bytes.data() + offset;
}

void putDbRecord(std::string& bytes, std::size_t n, std::string_view record) {
    // record must hold at least 64 bytes and must not be a view into bytes, which may be
    // reallocated here.
    std::memcpy(dbRecordSlot(bytes, n), record.data(), kDbRecordLength);
}

} // namespace grocella
