#pragma once

#include <string>
#include <vector>

#include <QFont>
#include <QString>

#include "printing/print_device.h"

class QPrinter;
class QWidget;

namespace grocella {

// The preview: records the texts placed on each page and, when the document ends, shows the
// pages in a print preview window, from which they can be zoomed, paged and printed.
class QtPreviewSurface final : public PreviewSurface {
public:
    static constexpr const char* Caption = "Grocella Preview";

    void setParent(QWidget* parent) { m_parent = parent; }

    void init(bool portrait) override;
    void fontName(const std::string& name) override;
    void fontSize(int points) override;
    void fontBold(bool bold) override;
    void text(double x, double y, const std::string& text) override;
    void newPage() override;
    void endDoc() override;

    // Draws the pages recorded on printer, one sheet each.
    void render(QPrinter& printer) const;
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    bool portrait() const { return m_portrait; }

private:
    struct PlacedText {
        double x; // inches from the left edge of the sheet
        double y; // inches from its top, to the top of the text
        QFont font;
        QString text;
    };
    using Page = std::vector<PlacedText>;

    QWidget* m_parent = nullptr;
    std::vector<Page> m_pages;
    QFont m_font;
    bool m_portrait = true;
};

} // namespace grocella
