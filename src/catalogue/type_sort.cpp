#include <algorithm>
#include <charconv>
#include <vector>

#include "catalogue/database.h"
#include "catalogue/db_records.h"
#include "catalogue/maintenance.h"
#include "platform/file_system.h"
#include "platform/number_format.h"
#include "platform/prompts.h"
#include "platform/text_case.h"
#include "report/reporter.h"

namespace grocella {

namespace {

constexpr std::size_t KeyWidth = 30;

} // namespace

void Maintenance::sortType(std::string& message) {
    Catalogue& catalogue = m_catalogue;
    WorkType = type(catalogue.CurType);
    if (WorkType.last == 0) {
        message = m_reporter.MsgText(186);
        return;
    }
    message = m_reporter.MsgText(189) + std::string(WorkType.description.raw());
    const BusyScope busy(m_pointer);
    m_reporter.HINT(m_reporter.MsgText(175));

    // Each line is the upper-cased description followed by the entry's index, so equal
    // descriptions keep their old order.
    std::vector<std::string> sorts;
    bool unsorted = false;
    std::string previous;
    for (int k = WorkType.first; k <= WorkType.last; ++k) {
        std::string key = upperCase(item(k).description.raw());
        if (k > WorkType.first && lessIgnoringCase(key, previous))
            unsorted = true;
        previous = key;
        sorts.push_back(key + formatMask(k, 0, "00000"));
    }
    if (!unsorted) {
        message =
            m_reporter.MsgText(135) + WorkType.description.trimmed() + m_reporter.MsgText(136);
        return;
    }
    std::stable_sort(sorts.begin(), sorts.end(), lessIgnoringCase);

    // The items are taken from the database file, which must first hold every change.
    if (m_state.tracking.DbChanged) {
        m_database.Changes("P", 0);
        WorkType = type(catalogue.CurType);
    }
    std::string bytes;
    if (const int error = m_files.readAll(m_state.DbFile, bytes); error != 0) {
        m_reporter.MyMsgOut(m_reporter.MsgText(160) + "\r\n" + m_reporter.MsgText(161) +
                                leadingSpace(error),
                            MsgFlags::Exclamation);
        message = m_reporter.MsgText(162);
        return;
    }
    m_reporter.HINT(m_reporter.MsgText(137));

    // The new order is built apart and applied only once every record was read. A record
    // that is missing or does not hold the entry it stands for (the file did not take the
    // last changes) fails the read, so the sort never brings back an old state of an item.
    std::vector<ItemRec> sorted;
    std::string padded;
    for (const std::string& line : sorts) {
        int k = 0;
        std::from_chars(line.data() + KeyWidth, line.data() + line.size(), k);
        const std::size_t recordNumber = static_cast<std::size_t>(k) + 2;
        const ItemRec record = recordNumber <= dbRecordCount(bytes)
                                   ? decodeItem(dbRecord(bytes, recordNumber, padded))
                                   : ItemRec{};
        if (!(record == item(k))) {
            m_reporter.MyMsgOut(m_reporter.MsgText(158), MsgFlags::Stop);
            message = m_reporter.MsgText(190);
            return;
        }
        sorted.push_back(record);
    }
    const CatalogueStepScope step(*this, CatalogueStepName::SortType,
                                  WorkType.description.trimmed());
    for (std::size_t j = 0; j < sorted.size(); ++j) {
        const int at = WorkType.first + static_cast<int>(j);
        if (m_recording)
            m_recording->push_back(ItemEdit::Changed{at, item(at), sorted[j]});
        item(at) = sorted[j];
        itemsLineChanged(at);
    }
    m_database.Changes("I", WorkType.first);
    m_database.Changes("I", WorkType.last);
}

} // namespace grocella
