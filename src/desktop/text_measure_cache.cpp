/*
 * Saves two tables of measured numbers as one checksummed binary file and loads them back. Reading
 * checks the checksum, the header, the key and the exact size of the entry list before it touches
 * the caller's tables, so a rejected file leaves them as they were. Writing builds the whole
 * content in memory and then swaps it in with a rename. Both directions number the entries across
 * the two tables joined end to end, so the advances table must have the same size when reading as
 * it had when writing.
 */
#include "desktop/text_measure_cache.h"

#include <cstdio>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace grocella {

namespace {

// "GRTM", a format number, the key's length and bytes, the number of entries and each entry
// (its index in the two tables one after the other and its value), then a checksum of all that
// comes before it; numbers are 32-bit, little-endian.
constexpr char kMagic[] = {'G', 'R', 'T', 'M'};
constexpr std::uint32_t kFormat = 1;

std::uint32_t checksum(std::string_view bytes) {
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (const char c : bytes) {
        // The cast keeps bytes above 0x7F from being sign-extended, so the sum does not depend on
        // whether char is signed.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

void put(std::string& bytes, std::uint32_t value) {
    // Lowest byte first: 258 (0x102) becomes 02 01 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// A cursor over borrowed bytes. A take that fails changes neither the position nor its output, and
// m_at never passes the end, so the subtractions below cannot wrap.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}
    bool take(std::uint32_t& value) {
        if (m_bytes.size() - m_at < 4)
            return false;
        value = 0;
        for (int i = 3; i >= 0; --i)
            value = value << 8 | static_cast<unsigned char>(m_bytes[m_at + i]);
        m_at += 4;
        return true;
    }
    bool take(std::string_view& text, std::size_t length) {
        if (m_bytes.size() - m_at < length)
            return false;
        // The view points into the caller's buffer, which must outlive it.
        text = m_bytes.substr(m_at, length);
        m_at += length;
        return true;
    }
    std::size_t at() const { return m_at; }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
};

} // namespace

bool TextMeasureCache::read(const std::string& key, std::vector<std::int32_t>& advances,
                            std::vector<std::int32_t>& widenings) const {
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    const std::string_view bytes(content.constData(), static_cast<std::size_t>(content.size()));
    if (bytes.size() < 4)
        return false;
    const std::string_view body = bytes.substr(0, bytes.size() - 4);
    std::uint32_t stored = 0;
    Reader(bytes.substr(body.size())).take(stored);
    if (checksum(body) != stored)
        return false;

    Reader reader(body);
    std::string_view magic;
    std::string_view storedKey;
    std::uint32_t format = 0;
    std::uint32_t keyLength = 0;
    std::uint32_t count = 0;
    // The order matters, as each take moves the cursor on. The product is computed in 64 bits: in
    // 32 bits a count of 0x20000000 would give 0 and match an empty list. The exact size also
    // means that the takes in the loop cannot fail.
    if (!reader.take(magic, sizeof kMagic) || std::memcmp(magic.data(), kMagic, sizeof kMagic) ||
        !reader.take(format) || format != kFormat || !reader.take(keyLength) ||
        !reader.take(storedKey, keyLength) || storedKey != key || !reader.take(count) ||
        body.size() - reader.at() != 8ull * count)
        return false;
    const std::size_t tables = advances.size() + widenings.size();
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t index = 0;
        std::uint32_t value = 0;
        reader.take(index);
        reader.take(value);
        if (index >= tables)
            continue;
        const auto measured = static_cast<std::int32_t>(value);
        // With 256 advances, for example, index 300 is widenings[44].
        if (index < advances.size())
            advances[index] = measured;
        else
            widenings[index - advances.size()] = measured;
    }
    return true;
}

void TextMeasureCache::write(const std::string& key, const std::vector<std::int32_t>& advances,
                             const std::vector<std::int32_t>& widenings) const {
    std::string entries;
    std::uint32_t count = 0;
    const auto add = [&](const std::vector<std::int32_t>& table, std::size_t first) {
        for (std::size_t i = 0; i < table.size(); ++i) {
            // Zero is a real measurement and is kept.
            if (table[i] < 0)
                continue;
            put(entries, static_cast<std::uint32_t>(first + i));
            put(entries, static_cast<std::uint32_t>(table[i]));
            ++count;
        }
    };
    add(advances, 0);
    add(widenings, advances.size());

    std::string bytes(kMagic, sizeof kMagic);
    put(bytes, kFormat);
    put(bytes, static_cast<std::uint32_t>(key.size()));
    bytes += key;
    put(bytes, count);
    bytes += entries;
    // The argument is computed before put appends to bytes, so the checksum does not cover itself.
    put(bytes, checksum(bytes));

    // Written beside and renamed over the old file, so that a reader never sees half of it. A
    // cache is not synced: a file lost or cut short is measured afresh.
    QDir().mkpath(QFileInfo(m_path).path());
    const QString written = m_path + QStringLiteral(".new");
    QFile file(written);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.flush()) {
        file.remove();
        return;
    }
    file.close();
    // std::rename replaces an existing file, which QFile::rename refuses to do. If it fails, the
    // old cache stays in place.
    if (std::rename(QFile::encodeName(written).constData(), QFile::encodeName(m_path).constData()))
        QFile::remove(written);
}

} // namespace grocella
