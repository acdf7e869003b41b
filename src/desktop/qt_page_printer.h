#pragma once

#include <string>

#include <QFont>
#include <QPrinter>

#include "printing/page_dialog.h"

namespace grocella {

// The description of the desktop's default printer, as the page settings record it: the
// printer's name, a comma and its make and model; "PDF" when there is no printer.
std::string defaultPrinterDescription();

// The default printer's fonts and measurements for the page dialog. The printer offers the
// families of the desktop's font database; texts are measured at its resolution.
class QtPagePrinter final : public PageDialogPrinter {
public:
    QtPagePrinter();

    // The default printer as the dialog opens: its description, its fonts and its current
    // font, the desktop's fixed-pitch font.
    PagePrinterState state() const;

    bool selectFont(const std::string& name) override;
    double setFontSize(double points) override;
    bool setFontBold(bool bold) override;
    bool setFontItalic(bool italic) override;
    double textWidthTw(const std::string& text) const override;
    double textHeightTw(const std::string& text) const override;

private:
    double twips(qreal pixels) const;

    QPrinter m_printer;
    QFont m_font;
};

} // namespace grocella
