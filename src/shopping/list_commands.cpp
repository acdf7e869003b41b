// The shopping-list commands of the File menu, the recent-file items, and what the list files
// do at start-up and shutdown.

#include "platform/prompts.h"
#include "report/program_flags.h"
#include "report/reporter.h"
#include "report/sound_events.h"
#include "settings/settings.h"
#include "shopping/list_file_step.h"
#include "shopping/list_files.h"
#include "shopping/shopping_list.h"

namespace grocella {

// Routes the commands that replace or extend the list through changeList(), while the two saves go
// straight to MaintSL. Only FetchRecent uses recentPath.
void ListFiles::FileShopList(int n, const std::string& recentPath) {
    Reporter& reporter = m_services.reporter;
    switch (n) {
    case ShopListCmd::New:
    case ShopListCmd::Fetch:
    case ShopListCmd::Merge:
    case ShopListCmd::FetchRecent:
        changeList(n, recentPath);
        break;
    case ShopListCmd::Save:
        if (m_services.flags.WhatIsMode)
            reporter.HINT(reporter.MsgText(458));
        else
            MaintSL(SL_SAVE);
        break;
    case ShopListCmd::SaveAs:
        if (m_services.flags.WhatIsMode)
            reporter.HINT(reporter.MsgText(459));
        else
            MaintSL(SL_SAVEAS);
        break;
    default:
        break;
    }
}

// Runs in a fixed order: the What Is text, the offer to save, the opening of the list step, the
// file operation, then the sound for its result.
void ListFiles::changeList(int n, const std::string& recentPath) {
    Reporter& reporter = m_services.reporter;
    SoundEvents& sounds = m_services.sounds;
    if (m_services.flags.WhatIsMode) {
        reporter.HINT(reporter.MsgText(n == ShopListCmd::New     ? 430
                                       : n == ShopListCmd::Merge ? 442
                                                                 : 439));
        return;
    }
    // Merging keeps the current list, so only the others offer to save it first.
    if (m_services.list.ListChanged && n != ShopListCmd::Merge) {
        const int answer = reporter.MyMsgBox(reporter.MsgText(337), MsgFlags::YesNoCancel);
        // No goes on at once. Yes goes on only if the save finished, so stopping the save dialog
        // also abandons the command and keeps the current list, as Cancel does.
        bool goOn = answer == MsgAnswer::No;
        if (answer == MsgAnswer::Yes) {
            MaintSL(SL_SAVEAS);
            goOn = SLResult == SlResult::Done;
        }
        if (!goOn) {
            sounds.SoundEvent(SoundEv::Cancel);
            reporter.HINT(reporter.MsgText(338));
            return;
        }
    }

    ShoppingList& list = m_services.list;
    // The capture named before is evaluated here, once, so the step holds the file identity from
    // before MaintSL can change it.
    const auto makeStep = [this, &list, before = ListFileIdentity::of(*this)](
                              ListChange change, int name, std::string detail) {
        return std::make_unique<ListFileStep>(list, std::move(change), name, std::move(detail),
                                              *this, before);
    };
    // Opened before the file operation and alive until the function returns, so the whole change
    // falls within one step. Both kinds of fetch share the name Fetch.
    ListStepScope step(list,
                       n == ShopListCmd::New     ? ListStepName::New
                       : n == ShopListCmd::Merge ? ListStepName::Merge
                                                 : ListStepName::Fetch,
                       {}, makeStep);
    if (n == ShopListCmd::New) {
        MaintSL(SL_NEW);
        sounds.SoundEvent(SoundEv::Ok);
        reporter.HINT(reporter.MsgText(335));
        return;
    }
    if (n == ShopListCmd::Fetch) {
        MaintSL(SL_FETCH);
    } else if (n == ShopListCmd::Merge) {
        MaintSL(SL_MERGE);
    } else {
        // SL_FETCHLAST is given no path, so title and file are set beforehand, as fetchAtStartup()
        // does.
        ListTitle = "Recent.SML";
        ListFile = recentPath;
        MaintSL(SL_FETCHLAST);
    }
    // A stopped or failed operation leaves the step's detail empty.
    if (SLResult == SlResult::Done)
        step.setDetail(ListTitle);
    sounds.SoundEvent(SLResult == SlResult::Done            ? SoundEv::Ok
                      : SLResult == SlResult::DialogStopped ? SoundEv::Cancel
                                                            : SoundEv::Exclaim);
}

void ListFiles::RecentFile(int k) {
    // Recent files count from 1 to kRecentFileCount; any other k is ignored, even in What Is mode.
    if (k < 1 || k > kRecentFileCount)
        return;
    Reporter& reporter = m_services.reporter;
    if (m_services.flags.WhatIsMode) {
        reporter.HINT(reporter.MsgText(491));
        return;
    }
    FileShopList(ShopListCmd::FetchRecent, m_services.settings.recentFilePath(k));
}

void ListFiles::fetchAtStartup() {
    // Path and title are joined as they are, so m_dataPath must bring its own trailing separator.
    DefaultListFile = m_dataPath + DefaultListTitle;
    ListTitle = DefaultListTitle;
    ListFile = DefaultListFile;
    MaintSL(SL_FETCHLAST);
    // If the default list cannot be fetched, the program starts with a new list instead.
    if (SLResult != SlResult::Done)
        MaintSL(SL_NEW);
    // Cleared last, after whichever MaintSL call ran; a flag left set would bring up the offer to
    // save at the first New or Fetch.
    m_services.list.ListChanged = false;
}

// First offers to save a changed list that belongs to a file other than the default one, then
// writes the list to the default file for the next start. Returns an error when the entries could
// not be kept there, otherwise nothing.
std::optional<RunError> ListFiles::saveAtShutdown() {
    Reporter& reporter = m_services.reporter;
    const ShoppingList& list = m_services.list;
    // An empty list is not offered: a save would refuse it with "Nothing to Save".
    if (ListFile != DefaultListFile && list.ListChanged && list.size() > 0 &&
        reporter.MyMsgBox(reporter.MsgText(362) + "\r\n" + ListFile, MsgFlags::YesNo) ==
            MsgAnswer::Yes)
        MaintSL(SL_SAVEAS);
    reporter.HINT(reporter.MsgText(404));
    // Remembered because the save below works on ListFile and ListTitle, which now turn to the
    // default list. After a failure keepCurrent puts them back, so the list still belongs to its
    // own file.
    const std::string currentFile = ListFile;
    const std::string currentTitle = ListTitle;
    ListFile = DefaultListFile;
    ListTitle = DefaultListTitle;
    auto keepCurrent = [&](RunError why) {
        ListFile = currentFile;
        ListTitle = currentTitle;
        return std::optional<RunError>(std::move(why));
    };

    // A default file noted in m_notLists is not written over. That is an error only if changed
    // entries would be lost; otherwise a hint is enough.
    if (m_notLists.contains(DefaultListFile)) {
        if (list.size() > 0 && list.ListChanged)
            return keepCurrent(RunError{0, reporter.MsgText(602)});
        reporter.HINT(reporter.MsgText(604));
        return std::nullopt;
    }
    // An empty list over a file without entries: the next start finds the same either way.
    if (list.size() == 0 && !m_defaultHoldsEntries)
        return std::nullopt;
    // The outcome arrives in SLResult, and the reason for a failure in m_lastError.
    guarded(SL_SAVE, [this] { save(SL_SAVE, true); });
    if (SLResult != SlResult::Done)
        return keepCurrent(m_lastError);
    return std::nullopt;
}

} // namespace grocella
