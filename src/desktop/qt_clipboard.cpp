/*
 * Converts the plain text and the HTML to Qt strings, turns each CR LF pair into a single LF, and
 * hands both over in one QMimeData, so a pasting program can take either form.
 */
#include "desktop/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "desktop/qt_text.h"

namespace grocella {

namespace {

QString withDesktopLineEnds(const std::string& text) {
    QString converted = fromCp1252(text);
    converted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return converted;
}

} // namespace

void QtClipboard::putText(const std::string& plain, const std::string& html) {
    auto* data = new QMimeData;
    data->setText(withDesktopLineEnds(plain));
    data->setHtml(withDesktopLineEnds(html));
    // The clipboard takes the data over.
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace grocella
