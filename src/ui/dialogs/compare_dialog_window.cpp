/*
 * Shows the lines of a CompareDialog in two lists and two labels and sends the print and help
 * buttons back to it. The constructor builds the controls once; each showDialog then copies the
 * core's text into them before the modal loop starts. Lines the core changes while the window is
 * open appear only at the next opening. Text from the core is Cp1252 and is converted as it is put
 * into a control.
 */
#include "ui/dialogs/compare_dialog_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/qt_text.h"
#include "printing/compare_dialog.h"
#include "printing/print_list.h"
#include "ui/widgets/dialog_support.h"

namespace grocella {

CompareDialogWindow::CompareDialogWindow(CompareDialog& dialog, QWidget* parent)
    : QDialog(parent), m_dialog(dialog), m_markets(new QListWidget(this)),
      m_entries(new QListWidget(this)), m_best(new QLabel(this)), m_saving(new QLabel(this)) {
    const CompareDialogTexts texts = m_dialog.texts();
    setObjectName(QStringLiteral("GCompare"));
    setWindowTitle(fromCp1252(texts.caption));
    setModal(true);

    m_markets->setObjectName(QStringLiteral("MarketTotalsList"));
    // The two empty rows must exist before anything else uses the list: the height is measured
    // from row 0, and showFields writes through item(0) and item(1), which would be null without
    // them.
    m_markets->addItems({QString(), QString()});
    // Room for the two markets and no more.
    m_markets->setFixedHeight(m_markets->sizeHintForRow(0) * 2 + m_markets->frameWidth() * 2 + 4);
    m_entries->setObjectName(QStringLiteral("EntriesList"));
    m_entries->setMinimumWidth(m_entries->fontMetrics().averageCharWidth() * 60);
    m_best->setObjectName(QStringLiteral("BestTotalLabel"));
    m_saving->setObjectName(QStringLiteral("SavingLabel"));
    m_saving->setWordWrap(true);

    auto* marketsLabel = new QLabel(fromCp1252(texts.marketsLabel), this);
    marketsLabel->setObjectName(QStringLiteral("MarketTotalsLabel"));
    marketsLabel->setBuddy(m_markets);
    auto* entriesLabel = new QLabel(fromCp1252(texts.entriesLabel), this);
    entriesLabel->setObjectName(QStringLiteral("EntriesLabel"));
    entriesLabel->setBuddy(m_entries);
    // The & only marks the access key, so it is taken out of the spoken name. text() returns a
    // copy, so the label keeps its own.
    m_markets->setAccessibleName(marketsLabel->text().remove(QLatin1Char('&')));
    m_entries->setAccessibleName(entriesLabel->text().remove(QLatin1Char('&')));

    QPushButton* print = button(QStringLiteral("CmdPrint"), texts.print);
    QPushButton* afterSetup = button(QStringLiteral("CmdPrintAfterSetup"), texts.printAfterSetup);
    QPushButton* toFile = button(QStringLiteral("CmdPrintToFile"), texts.printToFile);
    QPushButton* close = button(QStringLiteral("CmdClose"), texts.close);
    QPushButton* help = button(QStringLiteral("CmdHelp"), texts.help);
    // Enter on a list closes the dialog; on a button it presses that button.
    close->setDefault(true);
    // Printing does not itself close this window. Close shares reject with Escape, so both end
    // exec in the same way.
    connect(print, &QPushButton::clicked, this, [this] { m_dialog.print(PRINT_PRINTER); });
    connect(afterSetup, &QPushButton::clicked, this, [this] { m_dialog.print(PRINT_AFTER_SETUP); });
    connect(toFile, &QPushButton::clicked, this, [this] { m_dialog.print(PRINT_TO_FILE); });
    connect(close, &QPushButton::clicked, this, &CompareDialogWindow::reject);
    connect(help, &QPushButton::clicked, this, [this] { m_dialog.help(); });

    auto* fields = new QVBoxLayout;
    fields->addWidget(marketsLabel);
    fields->addWidget(m_markets);
    fields->addWidget(entriesLabel);
    // The entries take the spare height; the market list above has a fixed one.
    fields->addWidget(m_entries, 1);
    fields->addWidget(m_best);
    fields->addWidget(m_saving);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* each : {print, afterSetup, toFile, close, help})
        buttons->addWidget(each);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);

    // The totals, the entries, then the buttons from top to bottom.
    setTabOrder(m_markets, m_entries);
    // Each call puts its second widget right after its first, so the pairs form a chain and must
    // stay in this order.
    setTabOrder(m_entries, print);
    setTabOrder(print, afterSetup);
    setTabOrder(afterSetup, toFile);
    setTabOrder(toFile, close);
    setTabOrder(close, help);

    setPalette(greyPalette(palette()));
    setAutoFillBackground(true);
}

QPushButton* CompareDialogWindow::button(const QString& name, const std::string& caption) {
    auto* each = new QPushButton(fromCp1252(caption), this);
    each->setObjectName(name);
    return each;
}

void CompareDialogWindow::showDialog() {
    // Must come before exec, which does not return until the dialog is closed.
    showFields();
    exec();
}

void CompareDialogWindow::showFields() {
    for (int row = 0; row < 2; ++row)
        m_markets->item(row)->setText(
            fromCp1252(m_dialog.MarketLines[static_cast<std::size_t>(row)]));
    // The number of entries can differ between openings, so this list is rebuilt, while the two
    // market rows are rewritten in place.
    m_entries->clear();
    for (const std::string& line : m_dialog.EntryLines)
        m_entries->addItem(fromCp1252(line));
    // With no entries there is no row 0, and the list is left without a current row.
    m_entries->setCurrentRow(0);
    m_best->setText(fromCp1252(m_dialog.BestLine));
    m_saving->setText(fromCp1252(m_dialog.SavingLine));
}

void CompareDialogWindow::keyPressEvent(QKeyEvent* event) {
    // F1 stops here. Other keys go on to QDialog, which turns Escape into reject and Enter into a
    // press of the default button.
    if (event->key() == Qt::Key_F1) {
        m_dialog.help();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CompareDialogWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Done after QDialog::showEvent, which may place the window itself, so that this position is
    // the one that holds. Later openings skip it and keep the place the user chose.
    if (!m_placed) {
        centreOverMainWindow(this);
        m_placed = true;
    }
    // Each opening starts on the entries, the first of them current.
    m_entries->setFocus(Qt::OtherFocusReason);
}

} // namespace grocella
