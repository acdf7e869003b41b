#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <QDialog>

#include "printing/page_dialog.h"

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace grocella {

class Application;
class PageSketchView;

// The page definition dialog: the printer font, the margins, the columns and the print
// options, with a sketch of the sample page. Its controls show the fields of the core's
// PageDialog and pass the user's edits, clicks and focus moves to it. It stays alive between
// uses, so the boxes keep their texts from one opening to the next.
class PageDialogWindow final : public QDialog {
    Q_OBJECT

public:
    // Prints the test sheet: begins a print run and, when it began, prints sheet(LinesPerPage
    // of the run) and ends the run. False when the run did not begin.
    using TestSheetPrinter =
        std::function<bool(const std::function<TestSheet(std::int16_t LinesPerPage)>& sheet)>;

    // previewOn is the print engine's switch between printer and preview.
    PageDialogWindow(Application& app, PageDialogPrinter& printer, bool& previewOn,
                     QWidget* parent = nullptr);

    // The Printing menu's "Define Page": opens the dialog modally for the printer as it is
    // now and the page as the print engine measured it. True when Ok stored the values;
    // false when the user cancelled or the dialog was not shown.
    bool definePage(const PagePrinterState& printer, const PageGeometry& geometry);

    // Called by Print Test Sheet; nothing is printed while it is unset.
    TestSheetPrinter printTestSheet;

signals:
    // The Help button or F1: the help topic of the dialog.
    void helpRequested(int context);
    // The share of the fonts read, 0 to 100, while the font list is rebuilt; -1 at the end.
    void fontProgress(int percent);

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    QLineEdit* box(const QString& name, PageField field);
    QCheckBox* check(const QString& name, const std::string& caption);
    QLabel* label(const QString& name, const std::string& caption, QWidget* buddy);
    QPushButton* button(const QString& name, const std::string& caption);
    QLineEdit* boxOf(PageField field) const;
    PageField fieldOf(const QObject* watched) const;
    std::string& textOf(PageField field);

    void showFields();
    void showFontList();
    void showChosenFont();
    void showSketch();
    void followFocusRequest();
    // Shows what the core left after an operation, and closes when it ended the dialog.
    void finish();
    // Runs the check of the box the user left, if it has not run yet; false when it refused
    // the text and sent the focus back.
    bool settleLeave();
    bool dialogKey(const QKeyEvent* event);
    void ok();
    void testSheet();
    void readingFonts(int percent);
    void placeOnFirstShow();

    Application& m_app;
    PageDialog m_dialog;
    int m_helpContext;
    QListWidget* m_fontBox = nullptr;
    QLabel* m_nameBox = nullptr;
    QLabel* m_lblSub = nullptr;
    QLineEdit* m_sizeBox = nullptr;
    QLineEdit* m_topBox = nullptr;
    QLineEdit* m_btmBox = nullptr;
    QLineEdit* m_leftBox = nullptr;
    QLineEdit* m_rightBox = nullptr;
    QLineEdit* m_colsBox = nullptr;
    QCheckBox* m_chkBold = nullptr;
    QCheckBox* m_chkItalic = nullptr;
    QCheckBox* m_chkCmnt = nullptr;
    QCheckBox* m_chkUnitPrice = nullptr;
    QCheckBox* m_chkClip = nullptr;
    QCheckBox* m_chkPreview = nullptr;
    QPushButton* m_cancel = nullptr;
    PageSketchView* m_picSample = nullptr;
    std::optional<PageField> m_pendingLeave;
    bool m_readingFonts = false;
    bool m_placed = false;
};

} // namespace grocella
