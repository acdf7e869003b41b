/*
 * Builds an HTML table from lines of separated fields. The lines are first split into rows to find
 * the widest one, and only then written, because the last cell of a shorter row is stretched to
 * that width.
 */
#include "printing/list_table.h"

#include <algorithm>

#include "platform/trim.h"
#include "printing/print_engine.h"

namespace grocella {

namespace {

std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t sep = line.find(FieldSep, start);
        // The piece after the last separator is added too, even when empty, so a row has at least
        // one field and back() is valid for it.
        fields.push_back(
            trimBlanks(line.substr(start, sep == std::string::npos ? sep : sep - start)));
        if (sep == std::string::npos)
            return fields;
        start = sep + 1;
    }
}

std::string escaped(const std::string& text) {
    std::string html;
    // One pass over the source text keeps the ampersands of the added entities from being escaped
    // again.
    for (const char c : text) {
        switch (c) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        default:
            html += c;
        }
    }
    return html;
}

std::string cell(const std::string& text, std::size_t span) {
    std::string html = span > 1 ? "<td colspan=\"" + std::to_string(span) + "\">" : "<td>";
    // An empty cell gets a non-breaking space so that it still has content.
    return html + (text.empty() ? "&nbsp;" : escaped(text)) + "</td>";
}

} // namespace

std::string ListTable(const std::string& title, const std::string& market,
                      const std::vector<std::string>& lines) {
    std::vector<std::vector<std::string>> rows;
    std::size_t columns = 1;
    for (const std::string& line : lines) {
        rows.push_back(fieldsOf(line));
        columns = std::max(columns, rows.back().size());
    }
    std::string html = "<html><body><p><b>" + escaped(trimBlanks(title)) + "</b><br>" +
                       escaped(trimBlanks(market)) + "</p><table>\r\n";
    for (const std::vector<std::string>& fields : rows) {
        html += "<tr>";
        for (std::size_t k = 0; k + 1 < fields.size(); ++k)
            html += cell(fields[k], 1);
        // In a table of 6 columns, a row of 2 fields ends in a cell spanning 6 - 2 + 1 = 5. The
        // subtraction cannot wrap, as columns is the largest field count.
        html += cell(fields.back(), columns - fields.size() + 1);
        html += "</tr>\r\n";
    }
    return html + "</table></body></html>\r\n";
}

} // namespace grocella
