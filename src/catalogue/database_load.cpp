#include <algorithm>
#include <charconv>
#include <vector>

#include "catalogue/catalogue_observer.h"
#include "catalogue/database.h"
#include "catalogue/db_records.h"
#include "platform/busy_pointer.h"
#include "platform/file_system.h"
#include "platform/number_format.h"
#include "platform/prompts.h"
#include "platform/text_case.h"
#include "platform/text_measure.h"
#include "platform/trim.h"
#include "report/reporter.h"

namespace grocella {

int Database::widestOtherLine() const {
    // The items window is sized so that no line is cut: its header lines and its end line too.
    // They are measured apart from the items, after the load, so that the loop over the
    // records stays as small as it is.
    const Catalogue& catalogue = m_catalogue;
    int widest = -1;
    const auto measure = [&](const std::string& line) {
        if (m_measure.widthBoundTwips(line) > widest)
            widest = std::max(widest, m_measure.textWidthTwips(line));
    };
    measure(m_reporter.MsgText(86));
    if (catalogue.SingleListMode) {
        measure(m_reporter.MsgText(85));
        return widest;
    }
    for (int t = 0; t <= catalogue.LastType; ++t) {
        const int header = catalogue.Types[static_cast<std::size_t>(t)].first - 1;
        if (header >= 0 && header <= catalogue.LastItem)
            measure(itemsWindowLine(catalogue, header, {}, {}));
    }
    return widest;
}

std::int16_t Database::load() {
    Catalogue& catalogue = m_catalogue;
    int result = 0;
    catalogue.Units[0] = UnitName{};
    m_state.header.items = 0;
    int listIndex = -1;
    int typeIndex = -1;
    int unitIndex = 0;
    int widest = -1;
    std::string widestText;
    std::vector<std::string> sorts; // the single list's items, kept in description order
    bool busy = false;
    auto release = [&] {
        if (busy)
            m_pointer.setBusy(false);
        busy = false;
    };

    // A table that overflows ends the load at once; the catalogue is left empty rather than
    // half built without its end entry.
    auto overflow = [&]() -> std::int16_t {
        m_reporter.MyMsgOut(m_reporter.MsgText(105), MsgFlags::Exclamation);
        catalogue.clear();
        release();
        m_state.DbLoadFile = m_state.DbFile;
        notifyReset();
        return DbResult::TableFull;
    };
    auto itemSlot = [&](int index) { return index >= 0 && index <= catalogue.MaxItems; };
    auto typeSlot = [&](int index) { return index >= 0 && index <= catalogue.MaxTypes; };

    // The file is read whole in one pass; records are then taken from memory.
    std::string bytes;
    result = m_files.readAll(m_state.DbLoadFile, bytes);
    const std::size_t recordCount = result == 0 ? dbRecordCount(bytes) : 0;
    std::string padded;
    auto record = [&](std::size_t n) { return dbRecord(bytes, n, padded); };
    // A file cut part-way through a record that the catalogue needs is damaged: the load stops
    // in front of that record rather than reading its missing bytes as blanks, and says how
    // many whole records it read. A cut in what follows the unit end record is never read.
    const bool endsInsideARecord = bytes.size() % kDbRecordLength != 0;
    auto damagedAt = [&](std::size_t n) {
        if (!endsInsideARecord || n != recordCount)
            return false;
        result = DbResult::Damaged;
        m_reporter.MyMsgOut(m_reporter.MsgText(607) + leadingSpace(static_cast<int>(n) - 1),
                            MsgFlags::Exclamation);
        return true;
    };

    if (damagedAt(1)) {
        // Not even the header is whole.
    } else if (recordCount >= 1) {
        m_state.header = decodeHeader(record(1));
        const DbHeaderRec& header = m_state.header;
        const std::string_view updated = header.updated.raw();
        m_reporter.HINT(std::string(header.createdVersion.raw()) + " " + m_reporter.MsgText(108) +
                        std::string(updated.substr(0, 7)) + m_reporter.MsgText(80) +
                        std::string(updated.substr(7, 4)));
        m_reporter.TraceLine("Mast has " + leadingSpace(header.items) + " Items, and" +
                             leadingSpace(header.types) + " Types");
        if (header.items < 1)
            result = DbResult::Empty;
    } else if (result == 0) {
        result = DbResult::Empty; // a file without even a header holds no catalogue
    }

    std::size_t unitRecord = 0; // the record that ended the list: the first unit record
    if (result == 0) {
        m_state.header.items = 0;
        m_pointer.setBusy(true);
        busy = true;
        for (std::size_t n = 2; n <= recordCount && result == 0; ++n) {
            if (damagedAt(n))
                break;
            const std::string_view rec = record(n);
            const char kind = rec[0];
            if (kind == ItemKind::TypeHeader) {
                if (catalogue.SingleListMode)
                    continue;
                TypeRec type = decodeType(rec);
                type.first = static_cast<std::int16_t>(listIndex + 2);
                type.last = 0;
                m_reporter.TraceLine([&] {
                    return "T Rcd " + std::string(type.description.raw()) +
                           std::string(type.abbreviation.raw()) + " " + leadingSpace(type.aislea) +
                           leadingSpace(type.aisleb);
                });
                if (!typeSlot(++typeIndex) || !itemSlot(++listIndex))
                    return overflow();
                catalogue.Types[static_cast<std::size_t>(typeIndex)] = type;
                // The count covers every entry of the list, as the edits keep it; counting
                // items alone would make a catalogue of types without items read as empty.
                ++m_state.header.items;
                ItemRec header;
                header.kind = ItemKind::TypeHeader;
                header.description = type.description;
                catalogue.Items[static_cast<std::size_t>(listIndex)] = header;
            } else if (kind == ItemKind::Item) {
                // An item before any type has no type to belong to: the file is damaged, and
                // loading stops there as at a record of unknown kind.
                if (!catalogue.SingleListMode && typeIndex < 0) {
                    result = DbResult::BadRecordKind;
                    m_reporter.HINT(m_reporter.MsgText(621) +
                                    trimTrailingBlanks(rec.substr(1, 30)));
                    break;
                }
                if (!itemSlot(++listIndex))
                    return overflow();
                ++m_state.header.items;
                ItemRec& item = catalogue.Items[static_cast<std::size_t>(listIndex)];
                decodeItemInto(rec, item);
                m_reporter.TraceLine([&] {
                    return "I Rcd " + std::string(item.description.raw()) +
                           std::string(item.abbreviation.raw()) + leadingSpace(item.aislea) +
                           leadingSpace(item.aisleb) + leadingSpace(item.unit) +
                           leadingSpace(item.price) + leadingSpace(item.price2);
                });
                // The widest is the first description of the greatest width, as measuring
                // every one would find; shaping every one took most of a large catalogue's
                // start-up. A description can only become the widest if a width it cannot
                // exceed, far cheaper to find (TextMeasure::widthBoundTwips), is greater than
                // the widest so far, so only those are measured. The name is taken from the
                // file's bytes: reading back the entry just written stalls the processor.
                const std::string_view field = rec.substr(1, item.description.width);
                const std::string_view name = field.substr(0, lengthWithoutTrailingBlanks(field));
                if (m_measure.widthBoundTwips(name) > widest) {
                    if (const int width = m_measure.textWidthTwips(std::string(name));
                        width > widest) {
                        widest = width;
                        widestText = name;
                    }
                }
                if (catalogue.SingleListMode) {
                    sorts.push_back(std::string(item.description.raw()) +
                                    formatMask(static_cast<std::int64_t>(n), 0, "00000"));
                } else {
                    catalogue.Types[static_cast<std::size_t>(typeIndex)].last =
                        static_cast<std::int16_t>(listIndex);
                }
            } else if (kind == 'N') {
                int number = rec[1] - '0';
                if (number < 1 || number > 2)
                    number = 1;
                catalogue.MarketNames[static_cast<std::size_t>(number - 1)] =
                    trimTrailingBlanks(rec.substr(2, 29));
            } else if (kind == 'U') {
                unitRecord = n;
                break;
            } else {
                result = DbResult::BadRecordKind;
                m_reporter.HINT(m_reporter.MsgText(103) + kind + " " +
                                trimTrailingBlanks(rec.substr(1, 30)));
            }
        }
    }

    int endIndex = listIndex + 1;
    if (result == 0) {
        Changes("X", 0);
        if (catalogue.SingleListMode) {
            m_reporter.HINT(m_reporter.MsgText(116));
            ItemRec header;
            header.kind = ItemKind::ListHeader;
            header.description = "Single List";
            catalogue.Items[0] = header;
            char previousLetter = '*';
            std::stable_sort(sorts.begin(), sorts.end(), lessIgnoringCase);
            int placed = 0;
            for (const std::string& line : sorts) {
                std::size_t recordNumber = 0;
                std::from_chars(line.data() + 30, line.data() + line.size(), recordNumber);
                if (recordNumber < 2 || recordNumber > recordCount)
                    break;
                if (!itemSlot(placed + 2))
                    return overflow();
                catalogue.Items[static_cast<std::size_t>(placed) + 1] =
                    decodeItem(record(recordNumber));
                if (line[0] != previousLetter) {
                    previousLetter = line[0];
                    if (!typeSlot(++typeIndex))
                        return overflow();
                    TypeRec group;
                    group.first = static_cast<std::int16_t>(placed + 2);
                    catalogue.Types[static_cast<std::size_t>(typeIndex)] = group;
                }
                ++placed;
            }
            endIndex = placed + 1;
        }
        for (std::size_t n = unitRecord; n != 0 && n <= recordCount && result == 0; ++n) {
            if (damagedAt(n))
                break;
            const std::string_view rec = record(n);
            if (rec[0] != 'U')
                break;
            const UnitName name(rec.substr(1, 10));
            // The first unit record is the blank unit 0 itself, which the table always holds:
            // it takes no room, so a table of no units reads back the file it wrote.
            const bool unitZero = n == unitRecord && name.isBlank();
            if (unitIndex < catalogue.MaxUnits || unitZero) {
                if (!name.isBlank())
                    catalogue.Units[static_cast<std::size_t>(++unitIndex)] = name;
            } else {
                result = DbResult::TooManyUnits;
            }
            m_reporter.TraceLine([&] { return "U/M " + std::string(name.raw()); });
        }
    }

    if (!itemSlot(endIndex))
        return overflow();
    catalogue.Items[static_cast<std::size_t>(endIndex)] = ItemRec{};
    catalogue.LastItem = static_cast<std::int16_t>(endIndex);
    catalogue.LastType = static_cast<std::int16_t>(typeIndex);
    catalogue.LastUnit = static_cast<std::int16_t>(unitIndex);
    catalogue.typesView.selected = catalogue.LastType >= 0 ? 0 : -1;

    // A load that found nothing to list keeps the window as it was.
    const bool listed = widest >= 0 || catalogue.LastType >= 0;
    if (listed && m_observer) {
        const int itemsWidth =
            std::min(std::max(widest, widestOtherLine()) + 300, m_state.ItemsWide);
        m_observer->catalogueWidthsChanged(itemsWidth,
                                           itemsWidth + m_measure.textWidthTwips("001 "));
    }

    m_reporter.HINT(m_reporter.MsgText(88) + leadingSpace(catalogue.MaxTypes - catalogue.LastType) +
                    "/" + leadingSpace(catalogue.MaxItems - catalogue.LastItem) + "/" +
                    leadingSpace(catalogue.MaxUnits - catalogue.LastUnit));
    m_reporter.HINT(m_reporter.MsgText(122) + widestText + m_reporter.MsgText(87) +
                    leadingSpace(widest));
    release();
    m_state.DbLoadFile = m_state.DbFile;
    notifyReset();
    return static_cast<std::int16_t>(result);
}

} // namespace grocella
