/*
 * Carries out the menu commands that write, reload, recover or create the catalogue's database
 * file, and reports the outcome as hints or message boxes. The commands that reload go through
 * loadOrKeep, which copies the catalogue and its state, has the Database load the file named in
 * DbLoadFile, and restores both copies if that fails. A rebuild scope around such a load makes it
 * an undo step, discarded when the load fails. The mode flag in the catalogue decides whether an
 * update or a change of view may go ahead.
 */
#include "catalogue/database_commands.h"

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_step.h"
#include "catalogue/database.h"
#include "catalogue/rebuild_step.h"
#include "platform/busy_pointer.h"
#include "platform/number_format.h"
#include "platform/prompts.h"
#include "report/program_flags.h"
#include "report/reporter.h"
#include "report/sound_events.h"
#include "settings/ini_ctl.h"

namespace grocella {

namespace {
constexpr int kAutomaticUpdateCount = 50;
}

DatabaseCommands::DatabaseCommands(Database& database, Catalogue& catalogue, DbState& state,
                                   IniControl& iniControl, Reporter& reporter, SoundEvents& sounds,
                                   ProgramFlags& flags, BusyPointer& pointer)
    : m_database(database), m_catalogue(catalogue), m_state(state), m_iniControl(iniControl),
      m_reporter(reporter), m_sounds(sounds), m_flags(flags), m_pointer(pointer) {}

// With WhatIsMode set, a menu command only shows its describing text; true tells the caller to
// return before it changes anything.
bool DatabaseCommands::showsDescription(int message) {
    if (!m_flags.WhatIsMode)
        return false;
    m_reporter.HINT(m_reporter.MsgText(message));
    return true;
}

void DatabaseCommands::updateDatabase() {
    if (showsDescription(441))
        return;
    // In single-list mode the items are sorted by description across all types and Types holds
    // first-letter groups, so the tables no longer follow the order of the file's records.
    if (m_catalogue.SingleListMode) {
        m_sounds.SoundEvent(SoundEv::Exclaim);
        m_reporter.HINT(m_reporter.MsgText(382));
        return;
    }
    m_database.Changes("P", 0);
}

void DatabaseCommands::recoverToPriorDatabase() {
    if (showsDescription(453))
        return;
    if (!offerBackups(false))
        m_reporter.HINT(m_reporter.MsgText(381));
}

void DatabaseCommands::offerBackupsAfterFailedLoad() {
    offerBackups(true);
}

// Offers M1 before M2 and stops at the first Yes. True means that a backup was chosen, not that it
// loaded: reload reports a failure itself, so text 381 appears only when both were declined.
bool DatabaseCommands::offerBackups(bool onlyFilled) {
    for (const char* backup : {"M1", "M2"}) {
        const std::string file = m_state.DbFile + backup;
        if (onlyFilled && !m_database.holdsCatalogue(file))
            continue;
        const std::string shown = std::string("DBASE") + backup;
        if (m_reporter.MyMsgBox(m_reporter.MsgText(363) + shown + " ?", MsgFlags::YesNo) ==
            MsgAnswer::Yes) {
            m_state.DbLoadFile = file;
            reloadAsStep(CatalogueStepName::Recover, shown, m_reporter.MsgText(364) + shown, true,
                         false);
            return true;
        }
    }
    return false;
}

void DatabaseCommands::singleTypeProcessing() {
    if (showsDescription(455))
        return;
    if (m_catalogue.SingleListMode) {
        m_sounds.SoundEvent(SoundEv::Exclaim);
        m_reporter.HINT(m_reporter.MsgText(327));
        return;
    }
    // The single list is built from the file, and a successful load discards the change marks, so
    // pending edits have to reach the file before the reload.
    m_database.Changes("P", 0);
    reloadAsStep(CatalogueStepName::ChangeView, m_reporter.MsgText(411), m_reporter.MsgText(411),
                 false, true);
}

void DatabaseCommands::normalTypeItems() {
    if (showsDescription(454))
        return;
    if (!m_catalogue.SingleListMode) {
        m_sounds.SoundEvent(SoundEv::Exclaim);
        m_reporter.HINT(m_reporter.MsgText(326));
        return;
    }
    reloadAsStep(CatalogueStepName::ChangeView, m_reporter.MsgText(410), m_reporter.MsgText(410),
                 false, false);
}

int DatabaseCommands::loadOrKeep(bool singleList, bool clearLists) {
    // Both copies are taken before the mode and the lists are touched; taken any later, a failed
    // load would bring back the new mode or emptied lists.
    const Catalogue catalogue = m_catalogue;
    const DbState state = m_state;
    m_catalogue.SingleListMode = singleList;
    if (clearLists)
        m_iniControl.IniCtl(INI_CLEAR_LISTS);
    const int result = m_database.DbCtl(DB_LOAD);
    if (result != 0) {
        m_catalogue = catalogue;
        m_state = state;
        // The copied state may still name a backup, since offerBackups sets DbLoadFile before this
        // copy is made. Without the reset the next load would read that backup instead of the
        // database file.
        m_state.DbLoadFile = m_state.DbFile;
        m_database.notifyReset();
    }
    return result;
}

bool DatabaseCommands::reload(const std::string& name, bool recovering, bool singleList) {
    m_pointer.setBusy(true);
    m_reporter.HINT(m_reporter.MsgText(385));
    const int result = loadOrKeep(singleList, true);
    if (result == 0) {
        m_reporter.HINT(m_reporter.MsgText(397) + name);
        if (recovering) {
            // The restored catalogue goes into the database file at the next update, without
            // rotating the backups over the one it came from.
            m_state.DbBackedUp = true;
            // These notices must follow the load, which clears the tracking with "X" when it
            // succeeds. The tracking keeps a low and a high index, so the first and last entries
            // together stand for the whole list.
            m_database.Changes("I", 0);
            m_database.Changes("I", m_catalogue.LastItem);
            m_database.Changes("U", m_catalogue.LastUnit);
        }
    } else {
        m_reporter.HINT(m_reporter.MsgText(318) + leadingSpace(result) + m_reporter.MsgText(319) +
                        name);
        m_reporter.HINT(m_reporter.MsgText(605));
    }
    m_pointer.setBusy(false);
    return result == 0;
}

void DatabaseCommands::reloadAsStep(int step, const std::string& detail, const std::string& name,
                                    bool recovering, bool singleList) {
    // The scope opens while the old catalogue is still in place. After a failed load loadOrKeep
    // has put that catalogue back, so there is no step to keep.
    CatalogueRebuildScope scope(m_database, m_catalogue, m_state, step, detail);
    if (!reload(name, recovering, singleList))
        scope.discard();
}

void DatabaseCommands::fileMenuOpened() {
    if (showsDescription(468))
        return;
    // A count of 49 returns here; 50 goes on to the write, unless DevelopMode skips it.
    if (m_state.tracking.ChangeCount < kAutomaticUpdateCount)
        return;
    m_reporter.HINT(m_reporter.MsgText(322));
    if (m_flags.DevelopMode) {
        m_reporter.HINT("...ByPassed");
        return;
    }
    m_database.Changes("P", 0);
    m_reporter.HINT(m_reporter.MsgText(323));
}

void DatabaseCommands::openDatabase() {
    CatalogueRebuildScope step(m_database, m_catalogue, m_state, CatalogueStepName::OpenDatabase);
    const int result = loadOrKeep(false, false);
    if (result != 0)
        step.discard();
    m_reporter.HINT(result == 0 ? m_reporter.MsgText(377) : "DBError of " + leadingSpace(result));
    if (result != 0)
        m_reporter.HINT(m_reporter.MsgText(605));
}

void DatabaseCommands::newVersionOfDatabase() {
    m_catalogue.SingleListMode = false;
    const int result = m_database.DbCtl(DB_NEWVERSION);
    m_reporter.HINT(result == 0 ? m_reporter.MsgText(377) : "DBError of " + leadingSpace(result));
}

void DatabaseCommands::createNewDatabase() {
    if (m_reporter.MyMsgBox("Create new database master?", MsgFlags::YesNo) != MsgAnswer::Yes)
        return;
    // The request runs while the message text is being built, so the box appears after it and
    // shows the result code, 0 included.
    m_reporter.MyMsgOut("Database Initialized with RC=" + leadingSpace(m_database.DbCtl(DB_CREATE)),
                        MsgFlags::Ok);
}

} // namespace grocella
