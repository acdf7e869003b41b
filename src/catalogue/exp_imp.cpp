#include "catalogue/exp_imp.h"

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_observer.h"
#include "catalogue/database.h"
#include "catalogue/maintenance.h"
#include "platform/busy_pointer.h"
#include "platform/file_system.h"
#include "platform/number_format.h"
#include "report/reporter.h"
#include "report/sound_events.h"

namespace grocella {

namespace {

// The numbers of the header line: a sign place before and one space after.
std::string printForm(std::int64_t number) {
    return leadingSpace(number) + " ";
}

// An aisle in its three columns: the last three digits of the number with leading zeros.
std::string aisleColumns(std::int16_t aisle) {
    // The mask result must have at least three characters: with fewer, the unsigned size() - 3
    // would wrap and substr would throw.
    const std::string digits = formatMask(aisle, 0, "000");
    return digits.substr(digits.size() - 3);
}

// The columns every type and item line begins with: kind, description, abbreviation, aisles.
std::string commonColumns(char kind, const FixedText<30>& description,
                          const FixedText<4>& abbreviation, std::int16_t aislea,
                          std::int16_t aisleb) {
    // Counted from 1, the kind is in column 1, the description in 3 to 32, the abbreviation in 33
    // to 36 and the aisles in 38 to 40 and 42 to 44. readCommonFields reads exactly these places.
    return std::string(1, kind) + " " + std::string(description.raw()) +
           std::string(abbreviation.raw()) + " " + aisleColumns(aislea) + " " +
           aisleColumns(aisleb);
}

// Pads line to the start of the next print zone of 14 columns.
void zoneTab(std::string& line) {
    // A line of 30 characters is 2 into its zone and gets 12 spaces, reaching 42. The outer
    // remainder makes a line already on a boundary, such as 28, get none instead of 14.
    constexpr std::size_t kZone = 14;
    line.append((kZone - line.size() % kZone) % kZone, ' ');
}

} // namespace

// Everything is held by reference, the dataPath string included, so all arguments must outlive
// this object. The file name is put together on each call and follows later changes of dataPath.
CatalogueExchange::CatalogueExchange(Catalogue& catalogue, Database& database, DbState& state,
                                     Maintenance& maintenance, IniControl& iniControl,
                                     Reporter& reporter, SoundEvents& sounds, FileSystem& files,
                                     BusyPointer& pointer, const ProgramFlags& flags,
                                     const Settings& settings, const std::string& dataPath)
    : m_catalogue(catalogue), m_database(database), m_state(state), m_maintenance(maintenance),
      m_iniControl(iniControl), m_reporter(reporter), m_sounds(sounds), m_files(files),
      m_pointer(pointer), m_flags(flags), m_settings(settings), m_dataPath(dataPath) {}

void CatalogueExchange::ExpImp(int direction) {
    if (direction == EXPIMP_EXPORT)
        exportCatalogue();
    else
        importCatalogue();
}

void CatalogueExchange::exportCatalogue() {
    if (m_flags.WhatIsMode) {
        m_reporter.HINT(m_reporter.MsgText(167));
        return;
    }
    // The sorted view holds no types to write.
    if (m_catalogue.SingleListMode) {
        m_reporter.HINT(m_reporter.MsgText(159));
        return;
    }
    m_reporter.HINT(m_reporter.MsgText(148));
    m_pointer.setBusy(true);
    int types = 0;
    int items = 0;
    // The whole file is built first and saved in one step, so a failed export leaves the
    // previous file as it was.
    const std::string text = exportText(types, items);
    const int result = m_files.saveAll(ExpImpFile(), text);
    m_pointer.setBusy(false);
    // The selection goes back to the first entry whether or not the save succeeded. The observer
    // is optional and null until setObserver is called.
    m_catalogue.itemsView.selected = 0;
    if (m_observer)
        m_observer->itemsSelectionChanged(0);
    if (result == 0) {
        m_reporter.HINT(m_reporter.MsgText(180) + leadingSpace(items) + m_reporter.MsgText(124) +
                        leadingSpace(types) + m_reporter.MsgText(83));
    } else {
        m_sounds.SoundEvent(SoundEv::Exclaim);
        m_reporter.HINT(m_reporter.MsgText(152) + leadingSpace(result));
    }
}

std::string CatalogueExchange::exportText(int& types, int& items) {
    const PriceContext pricing = m_maintenance.pricing();
    std::string header = "M " + m_reporter.MsgText(197) + printForm(m_state.header.types) +
                         m_reporter.MsgText(198) + printForm(m_state.header.items);
    zoneTab(header);
    // LastUnit is an index, so the count is one higher and includes unit 0.
    header += "  U/M's=" + printForm(m_catalogue.LastUnit + 1);
    std::string text = header + "\r\n";

    // Type entries stand in Items in the same order as in Types, so counting them gives the index
    // of the matching TypeRec. The line is filled from that record because the import gives a
    // type's list entry just its kind and description.
    int typeIndex = -1;
    for (int i = 0; i <= m_catalogue.LastItem; ++i) {
        const ItemRec& entry = m_catalogue.Items[static_cast<std::size_t>(i)];
        if (entry.kind == ItemKind::TypeHeader) {
            ++typeIndex;
            const TypeRec& type = m_catalogue.Types.at(static_cast<std::size_t>(typeIndex));
            m_catalogue.itemsView.top = i;
            ++types;
            text += commonColumns('T', type.description, type.abbreviation, type.aislea,
                                  type.aisleb) +
                    "\r\n";
        } else if (entry.kind == ItemKind::Item) {
            ++items;
            std::string prices[2];
            // The prices are copied because PRICEPROC takes a value it can also write, as
            // importPrice uses it, while entry is const.
            std::int16_t values[2] = {entry.price, entry.price2};
            Amount unused = 0;
            for (int m = 0; m < 2; ++m)
                PRICEPROC(pricing, PP_TOTEXT, values[m], prices[m], 6, {}, unused);
            // A unit index outside 0 to LastUnit gets an empty name instead of a read outside the
            // table.
            const bool known = entry.unit >= 0 && entry.unit <= m_catalogue.LastUnit;
            const UnitName unit =
                known ? m_catalogue.Units[static_cast<std::size_t>(entry.unit)] : UnitName{};
            // The prices have to fill columns 46 to 51 and 53 to 58 and the unit 60 to 69, where
            // importItem looks for them.
            text += commonColumns('I', entry.description, entry.abbreviation, entry.aislea,
                                  entry.aisleb) +
                    " " + prices[0] + " " + prices[1] + " " + std::string(unit.raw()) + "\r\n";
        }
    }
    return text;
}

} // namespace grocella
