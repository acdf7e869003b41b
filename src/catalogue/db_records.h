#pragma once

#include "catalogue/catalogue.h"
#include "catalogue/database.h"

#include <string>
#include <string_view>

namespace grocella {

// The 64-byte records of the database file: space-padded text, 16-bit little-endian
// integers, space fillers and CR LF at the end. Decoders take a record of exactly 64 bytes.
std::string encodeHeader(const DbHeaderRec& header);
DbHeaderRec decodeHeader(std::string_view record);

std::string encodeItem(const ItemRec& item);
ItemRec decodeItem(std::string_view record);

// A type's record; first and last as in memory.
std::string encodeType(const TypeRec& type);
// The stored fields of a type (first and last follow from the record's position).
TypeRec decodeType(std::string_view record);

std::string encodeMarket(int number, std::string_view name);
std::string encodeUnit(char kind, std::string_view name);

// Record n (1-based) of a file's bytes, padded with spaces when the file ends inside it.
std::string_view dbRecord(std::string_view bytes, std::size_t n, std::string& padded);
std::size_t dbRecordCount(std::string_view bytes);
// Puts a record at n, extending the bytes as a random-access write would.
void putDbRecord(std::string& bytes, std::size_t n, std::string_view record);

} // namespace grocella
