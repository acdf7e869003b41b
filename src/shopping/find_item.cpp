/*
 * Searches the lines of the items window for a text, ignoring case, and moves the window to the
 * hit. A first search asks for the text, a next one goes on below the selected line. The text, the
 * start line and the wrapped flag stay in the shopping list between calls, so a next search builds
 * on what the first one left there. A text equal to the access word opens the developer menus
 * instead of being searched.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_observer.h"
#include "platform/clock.h"
#include "platform/number_format.h"
#include "platform/prompts.h"
#include "platform/text_case.h"
#include "platform/trim.h"
#include "report/input_get.h"
#include "report/program_flags.h"
#include "report/reporter.h"
#include "report/sound_events.h"
#include "shopping/picking.h"
#include "shopping/shopping_list.h"

namespace grocella {

namespace {

// Days from 1 January 1970 to a date of the proleptic Gregorian calendar.
std::int64_t daysFromCivil(std::int64_t year, int month, int day) {
    // The year is counted from March, so that a leap day falls at its end: January and February
    // belong to the year before.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // The months from March on give 0 to 11 here. 30 December 1899 has month 9, so (153 * 9 + 2) /
    // 5 = 275, plus 29 is day 304.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era of 400 years has 146097 days, and 719468 moves day 0 to 1 January 1970. 30 December
    // 1899 gives 584388 + 109511 - 719468 = -25569.
    return era * 146097 + dayOfEra - 719468;
}

constexpr int SerialDecimals = 10;

// The date serial number of time (days since 30 December 1899, the time of day as the
// fraction), times 10^SerialDecimals.
std::int64_t scaledDateSerial(const DateTime& time) {
    // Must stay 10 to the power SerialDecimals, or the mask puts the decimal point in the wrong
    // place.
    constexpr std::int64_t scale = 10'000'000'000;
    const std::int64_t days =
        daysFromCivil(time.year, time.month, time.day) - daysFromCivil(1899, 12, 30);
    const std::int64_t seconds = time.hour * 3600 + time.minute * 60 + time.second;
    // Multiplying before dividing keeps the fraction in whole numbers: noon is 43200 * scale /
    // 86400 = 5'000'000'000, which is 0.5 of a day.
    return days * scale + seconds * scale / 86400;
}

} // namespace

void Picking::setAccessWord(std::string word) {
    m_accessWord = upperCase(std::move(word));
}

bool Picking::isAccessWord(const std::string& upperText) const {
    // An empty word matches nothing, so without a word set no search text opens the menus.
    return !m_accessWord.empty() && upperText == m_accessWord;
}

void Picking::FindItem(int mode) {
    try {
        findItem(mode);
    } catch (const std::exception& error) {
        reportFailure("FIND", error);
    }
}

void Picking::findItem(int mode) {
    if (m_flags.WhatIsMode) {
        m_reporter.HINT(m_reporter.MsgText(mode == FIND_FIRST ? 231 : 93));
        return;
    }
    int start = 0;
    if (mode == FIND_FIRST) {
        // With no line selected (a negative index) the search starts at the top. FindStart keeps
        // this line as the limit for the part after wrapping.
        start = std::max(m_catalogue.itemsView.selected, 0);
        m_list.FindStart = static_cast<std::int16_t>(start);
        const std::string answer =
            m_input.InputGet(m_reporter.MsgText(102), m_reporter.MsgText(109), m_list.FindText);
        if (answer.empty()) {
            m_reporter.HINT(m_reporter.MsgText(110));
            m_sounds.SoundEvent(SoundEv::Cancel);
            return;
        }
        m_list.FindText = answer;
        m_list.FindWrapped = false;
    } else if (mode == FIND_NEXT) {
        start = m_catalogue.itemsView.selected + 1;
        if (start > m_catalogue.LastItem)
            start = 0;
    } else {
        return;
    }

    const std::string text = upperCase(m_list.FindText);
    if (isAccessWord(text)) {
        openDeveloperMenus();
        return;
    }
    // After wrapping, the search stops just before FindStart. With LastItem 9 and FindStart 4, the
    // first pass covers 4 to 9 and the second 0 to 3.
    const int last = m_list.FindWrapped ? m_list.FindStart - 1 : m_catalogue.LastItem;
    int hit = searchItems(text, start, last);
    if (hit < 0 && !m_list.FindWrapped) {
        m_list.FindWrapped = true;
        hit = searchItems(text, 0, m_list.FindStart - 1);
    }
    if (hit >= 0) {
        selectItem(hit);
        m_sounds.SoundEvent(SoundEv::Ok);
        m_reporter.HINT(m_reporter.MsgText(112) + trimTrailingBlanks(itemsLine(hit)) +
                        m_reporter.MsgText(84));
    } else {
        m_reporter.HINT(m_reporter.MsgText(mode == FIND_FIRST ? 89 : 90) + m_list.FindText + "'");
        m_sounds.SoundEvent(SoundEv::Exclaim);
    }
}

void Picking::openDeveloperMenus() {
    const std::string stamp =
        formatMask(scaledDateSerial(m_clock.now()), SerialDecimals, "#### ####.#### ####");
    m_reporter.MyMsgOut(m_reporter.MsgText(92) +
                            stamp.substr(stamp.size() > 14 ? stamp.size() - 14 : 0),
                        MsgFlags::Ok);
    m_flags.DevelopMode = true;
    m_flags.DebugMode = true;
    if (developerMenusOpened)
        developerMenusOpened();
    // The word is not kept as the search text, so that the next search does not offer it.
    m_list.FindText.clear();
}

int Picking::searchItems(const std::string& upperText, int first, int last) const {
    // FindStart may date from an earlier search, so the end is held to the lines there are now. A
    // range whose first lies after last gives -1.
    last = std::min(last, static_cast<int>(m_catalogue.LastItem));
    const std::string headerText = m_reporter.MsgText(85);
    const std::string endText = m_reporter.MsgText(86);
    for (int i = first; i <= last; ++i) {
        const std::string line = itemsWindowLine(m_catalogue, i, headerText, endText);
        if (upperCase(line).find(upperText) != std::string::npos)
            return i;
    }
    return -1;
}

std::string Picking::itemsLine(int index) const {
    return itemsWindowLine(m_catalogue, index, m_reporter.MsgText(85), m_reporter.MsgText(86));
}

void Picking::selectItem(int index) {
    // Each value is stored before its observer call, and top goes first: during itemsTopChanged
    // the selected line is still the old one.
    m_catalogue.itemsView.top = index;
    if (m_observer)
        m_observer->itemsTopChanged(index);
    m_catalogue.itemsView.selected = index;
    if (m_observer)
        m_observer->itemsSelectionChanged(index);
}

} // namespace grocella
