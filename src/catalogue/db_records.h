#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "catalogue/database.h"

namespace grocella {

// The 64-byte records of the database file: space-padded text, 16-bit little-endian
// integers, space fillers and CR LF at the end. Decoders take a record of exactly 64 bytes.
// The 16-bit little-endian integer at offset.
inline std::int16_t dbInt16(std::string_view record, std::size_t offset) {
    const auto low = static_cast<std::uint8_t>(record[offset]);
    const auto high = static_cast<std::uint8_t>(record[offset + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

std::string encodeHeader(const DbHeaderRec& header);
DbHeaderRec decodeHeader(std::string_view record);

std::string encodeItem(const ItemRec& item);
// The same straight into a record's 64 bytes: a full write encodes tens of thousands.
void encodeItemInto(const ItemRec& item, char* record);
ItemRec decodeItem(std::string_view record);
// The same into an entry of a table: a load fills tens of thousands of them.
inline void decodeItemInto(std::string_view record, ItemRec& item) {
    item.kind = record[0];
    item.description = record.substr(1, 30);
    item.abbreviation = record.substr(31, 4);
    item.aislea = dbInt16(record, 35);
    item.aisleb = dbInt16(record, 37);
    item.unit = dbInt16(record, 39);
    item.price = dbInt16(record, 41);
    item.price2 = dbInt16(record, 43);
}

// A type's record; first and last as in memory.
std::string encodeType(const TypeRec& type);
void encodeTypeInto(const TypeRec& type, char* record);
// The stored fields of a type (first and last follow from the record's position).
TypeRec decodeType(std::string_view record);

std::string encodeMarket(int number, std::string_view name);
std::string encodeUnit(char kind, std::string_view name);

std::string_view paddedDbRecord(std::string_view bytes, std::size_t n, std::string& padded);
// Record n (1-based) of a file's bytes, padded with spaces when the file ends inside it.
inline std::string_view dbRecord(std::string_view bytes, std::size_t n, std::string& padded) {
    const std::size_t offset = (n - 1) * kDbRecordLength;
    if (offset + kDbRecordLength <= bytes.size())
        return bytes.substr(offset, kDbRecordLength);
    return paddedDbRecord(bytes, n, padded);
}
std::size_t dbRecordCount(std::string_view bytes);
// Record n's 64 bytes in a file's bytes, extended as a random-access write would, to be
// filled in place.
char* dbRecordSlot(std::string& bytes, std::size_t n);
// Puts a 64-byte record at n.
void putDbRecord(std::string& bytes, std::size_t n, std::string_view record);

} // namespace grocella
