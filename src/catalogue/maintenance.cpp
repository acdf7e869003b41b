/*
 * Holds what the catalogue commands share: the conversion contexts, the unit box, the notices for
 * failures and refusals, and the functions that keep the windows' lists in step with the tables.
 * After changing the items table, the item commands call the matching line function, which
 * corrects the stored selection where needed and then tells the observer, so the observer finds
 * the selection up to date.
 */
#include "catalogue/maintenance.h"

#include "catalogue/catalogue_observer.h"
#include "platform/busy_pointer.h"
#include "platform/number_format.h"
#include "report/program_flags.h"
#include "report/reporter.h"
#include "report/sound_events.h"
#include "platform/regional.h"
#include "settings/startup_limits.h"

namespace grocella {

// Keeps references, so the objects passed in must outlive this one. The observer, dialogs and undo
// stack are optional and set afterwards.
Maintenance::Maintenance(Catalogue& catalogue, Database& database, DbState& state,
                         Reporter& reporter, SoundEvents& sounds, FileSystem& files,
                         BusyPointer& pointer, const ProgramFlags& flags,
                         const StartupLimits& limits, const Regional& regional)
    : m_catalogue(catalogue), m_database(database), m_state(state), m_reporter(reporter),
      m_sounds(sounds), m_files(files), m_pointer(pointer), m_flags(flags), m_limits(limits),
      m_regional(regional) {}

ValidateContext Maintenance::validation() const {
    return {m_reporter, m_limits.CurrDigits, m_limits.AmtFormat, m_regional.decimalSeparator};
}

PriceContext Maintenance::pricing() const {
    return {m_reporter, m_limits.CurrDigits, m_regional.decimalSeparator};
}

Maintenance::BusyScope::BusyScope(BusyPointer& pointer) : m_pointer(pointer) {
    m_pointer.setBusy(true);
}

// Runs on an exception too, so a failed command does not leave the pointer busy.
Maintenance::BusyScope::~BusyScope() {
    m_pointer.setBusy(false);
}

std::int16_t Maintenance::UnitXlate(int mode, int value) const {
    const Catalogue& catalogue = m_catalogue;
    if (mode == 1) {
        if (value < 0 || value >= static_cast<int>(catalogue.Units.size()))
            return 0;
        const std::string name = catalogue.Units[static_cast<std::size_t>(value)].trimmed();
        for (std::size_t line = 0; line < unitBox.size(); ++line)
            if (unitBox[line] == name)
                return static_cast<std::int16_t>(line);
    } else if (mode == 2) {
        if (value < 0 || value >= static_cast<int>(unitBox.size()))
            return 0;
        const std::string& name = unitBox[static_cast<std::size_t>(value)];
        for (int k = 0; k <= catalogue.LastUnit; ++k)
            if (catalogue.Units[static_cast<std::size_t>(k)].trimmed() == name)
                return static_cast<std::int16_t>(k);
    }
    return 0;
}

void Maintenance::fillUnitBox() {
    unitBox.clear();
    for (int k = 0; k <= m_catalogue.LastUnit; ++k)
        unitBox.push_back(m_catalogue.Units[static_cast<std::size_t>(k)].trimmed());
}

// With items 11..14 the result is 15. Without items last is 0 and says nothing about the place, so
// first stands in.
std::int16_t Maintenance::afterItemsOf(int t) {
    const TypeRec& entry = type(t);
    return entry.last != 0 ? static_cast<std::int16_t>(entry.last + 1) : entry.first;
}

void Maintenance::devLog(const std::string& text) {
    if (m_flags.TraceLevel1)
        m_reporter.HINT(text);
}

// Does not end the command: the caller returns or marks the refusal itself, as formItem does with
// CurType -1.
void Maintenance::refuse(std::string& message, const std::string& text) {
    m_sounds.SoundEvent(SoundEv::Exclaim);
    message = text;
}

void Maintenance::commandFailed(int number, int flags, const std::exception& failure) {
    const RunError error = runErrorOf(failure);
    m_reporter.MyMsgOut(
        m_reporter.MsgText(number) + leadingSpace(error.number) + " " + error.message, flags);
}

// A list moves its selection with the selected line when lines are inserted or removed before
// it, and loses it when that line goes.
void Maintenance::itemsLineInserted(int index) {
    // The line at index moves down too: with 7 selected, an insertion at 7 gives 8. A selection of
    // -1 lies below index and stays.
    if (int& selected = m_catalogue.itemsView.selected; selected >= index)
        ++selected;
    if (m_observer)
        m_observer->itemsLineInserted(index);
}

void Maintenance::itemsLineRemoved(int index) {
    // With 7 selected, removing 7 gives -1, removing 5 gives 6 and removing 9 changes nothing.
    if (int& selected = m_catalogue.itemsView.selected; selected == index)
        selected = -1;
    else if (selected > index)
        --selected;
    if (m_observer)
        m_observer->itemsLineRemoved(index);
}

void Maintenance::itemsLineChanged(int index) {
    if (m_observer)
        m_observer->itemsLineChanged(index);
}

// insertEntry calls this after itemsLineInserted; the other way round, the insertion would push
// the new selection one line too far.
void Maintenance::selectItemsLine(int index) {
    m_catalogue.itemsView.selected = index;
    if (m_observer)
        m_observer->itemsSelectionChanged(index);
}

void Maintenance::typesLineInserted(int index) {
    // Same rule as for the items, but typesView counts types, not entries.
    if (int& selected = m_catalogue.typesView.selected; selected >= index)
        ++selected;
    if (m_observer)
        m_observer->typesLineInserted(index);
}

void Maintenance::typesLineRemoved(int index) {
    if (int& selected = m_catalogue.typesView.selected; selected == index)
        selected = -1;
    else if (selected > index)
        --selected;
    if (m_observer)
        m_observer->typesLineRemoved(index);
}

void Maintenance::typesLineChanged(int index) {
    if (m_observer)
        m_observer->typesLineChanged(index);
}

void Maintenance::selectTypesLine(int index) {
    m_catalogue.typesView.selected = index;
    if (m_observer)
        m_observer->typesSelectionChanged(index);
}

} // namespace grocella
