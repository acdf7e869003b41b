#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <QString>

namespace grocella {

// What a text measure found out about a font, kept between runs in the user's cache folder:
// the advance of each character and what shaping adds to each pair of neighbours. Finding
// them takes a shaping of each, most of a small catalogue's load, and they stay the same while
// the font, the screen's resolution and Qt do, which the key names. The file holds one font's
// measures; one that is damaged or for another key is ignored, and a failed write is no loss.
class TextMeasureCache {
public:
    explicit TextMeasureCache(QString path) : m_path(std::move(path)) {}

    // Fills the tables (sized beforehand, -1 where nothing is known) with what the file holds
    // for key; false if it holds nothing for it.
    bool read(const std::string& key, std::vector<std::int32_t>& advances,
              std::vector<std::int32_t>& widenings) const;
    // Replaces the file with the tables' known entries for key.
    void write(const std::string& key, const std::vector<std::int32_t>& advances,
               const std::vector<std::int32_t>& widenings) const;

private:
    QString m_path;
};

} // namespace grocella
