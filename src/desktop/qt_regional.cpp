/*
 * Turns a QLocale into the program's regional settings. The date and time patterns pass through
 * programDatePattern, which walks a pattern one run of equal characters at a time and rewrites or
 * drops the fields the program writes differently. The currency position is found by formatting a
 * sample amount and looking where the symbol lands.
 */
#include "desktop/qt_regional.h"

#include <QLocale>

#include "desktop/qt_text.h"

namespace grocella {

// As an example, "h:mm:ss AP t" becomes "h:mm:ss AMPM": the t drops out and takes the space before
// it along.
std::string programDatePattern(const std::string& qtPattern) {
    std::string out;
    for (std::size_t i = 0; i < qtPattern.size();) {
        const char c = qtPattern[i];
        std::size_t run = 1;
        while (i + run < qtPattern.size() && qtPattern[i + run] == c)
            ++run;
        // Quoted text is copied with its quotes, so that its letters are not taken for fields.
        // Without a closing quote the rest of the pattern counts as quoted.
        if (c == '\'') {
            const std::size_t close = qtPattern.find('\'', i + 1);
            const std::size_t end = close == std::string::npos ? qtPattern.size() : close + 1;
            out += qtPattern.substr(i, end - i);
            i = end;
            continue;
        }
        if (c == 'A' || c == 'a') {
            // "AP" / "ap" or a lone "A" / "a" name the half of the day.
            out += c == 'A' ? "AMPM" : "ap";
            i += (i + 1 < qtPattern.size() && (qtPattern[i + 1] == 'P' || qtPattern[i + 1] == 'p'))
                     ? 2
                     : 1;
            continue;
        }
        if (c == 't' || c == 'z') {
            // The program shows local times without zone or milliseconds; their separator goes
            // with them.
            const std::string separators = c == 't' ? " " : ".,";
            // This trims what is already written: "ss.zzz" has put out "ss." by now and ends as
            // "ss".
            while (!out.empty() && separators.find(out.back()) != std::string::npos)
                out.pop_back();
            i += run;
            continue;
        }
        out.append(run, c);
        i += run;
    }
    return out;
}

namespace {

// Where the locale puts its currency symbol: 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $".
int currencyPosition(const QLocale& locale) {
    const QString sample = locale.toCurrencyString(1.0);
    const QString symbol = locale.currencySymbol();
    const qsizetype at = symbol.isEmpty() ? -1 : sample.indexOf(symbol);
    const qsizetype digit = sample.indexOf(QLatin1Char('1'));
    // Without a symbol, or with a sample that has no Latin 1 because the locale uses other digits,
    // the symbol goes in front.
    if (at < 0 || digit < 0)
        return 0;
    if (at < digit) {
        const qsizetype after = at + symbol.size();
        return after < sample.size() && sample.at(after).isSpace() ? 2 : 0;
    }
    // For "1,00 €" the digit is at 0 and the symbol at 5 with a space before it, which gives 3.
    return at > 0 && sample.at(at - 1).isSpace() ? 3 : 1;
}

} // namespace

Regional regionalFromLocale(const QLocale& locale) {
    Regional regional;
    regional.shortDate = programDatePattern(locale.dateFormat(QLocale::ShortFormat).toStdString());
    regional.longDate = programDatePattern(locale.dateFormat(QLocale::LongFormat).toStdString());
    regional.longTime = programDatePattern(locale.timeFormat(QLocale::LongFormat).toStdString());
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    // A separator that is not exactly one character long is replaced by the point, and below by
    // the comma.
    regional.decimalSeparator = decimal.size() == 1 ? toCp1252(decimal)[0] : '.';
    regional.thousandsSeparator = group.size() == 1 ? toCp1252(group)[0] : ',';
    regional.currencySymbol = toCp1252(locale.currencySymbol());
    regional.currencyPosition = currencyPosition(locale);
    return regional;
}

} // namespace grocella
