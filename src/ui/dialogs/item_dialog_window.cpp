#include "ui/dialogs/item_dialog_window.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "app/application.h"
#include "desktop/qt_text.h"
#include "ui/widgets/access_key_label.h"
#include "ui/widgets/dialog_support.h"
#include "ui/widgets/field_frame.h"

namespace grocella {

namespace {

// The starts of the names a screen reader gives each market's aisle and price box.
constexpr int kAisleAtName = 685;
constexpr int kPriceAtName = 686;

// A line edit that selects its whole text whenever it gets the focus.
class SelectingLineEdit final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        // A mouse click places the cursor after the focus has arrived; select once it has.
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
    }
};

} // namespace

ItemDialogWindow::ItemDialogWindow(Application& app, QWidget* parent)
    : QDialog(parent),
      m_dialog(app.maintenance, app.catalogue, app.database, app.reporter, app.sounds),
      m_reporter(app.reporter) {
    setObjectName(QStringLiteral("DITEMS"));
    setWindowTitle(QStringLiteral("ITEM Description"));
    setModal(true);

    m_descBox = textBox(QStringLiteral("DescBox"), ItemField::DescBox, &ItemDialog::DescBox);
    m_measBox = new QComboBox(this);
    m_measBox->setObjectName(QStringLiteral("MeasBox"));
    m_measBox->setEditable(true);
    // The box adds and renames units only through its questions, and completes nothing.
    m_measBox->setInsertPolicy(QComboBox::NoInsert);
    m_measBox->setCompleter(nullptr);
    m_measBox->lineEdit()->setMaxLength(static_cast<int>(UnitName::width));
    m_measBox->installEventFilter(this);
    m_fields.emplace_back(m_measBox, ItemField::MeasBox);
    connect(m_measBox, &QComboBox::activated, this, [this](int line) {
        m_dialog.selectUnitLine(line);
        update();
    });
    connect(m_measBox->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& typed) { m_dialog.unitTyped(toCp1252(typed)); });
    m_aisleaBox =
        textBox(QStringLiteral("AisleaBox"), ItemField::AisleaBox, &ItemDialog::AisleaBox);
    m_aislebBox =
        textBox(QStringLiteral("AislebBox"), ItemField::AislebBox, &ItemDialog::AislebBox);
    m_aislebBox->setProperty("tag", QStringLiteral("aisleb"));
    m_priceBox = textBox(QStringLiteral("PriceBox"), ItemField::PriceBox, &ItemDialog::PriceBox);
    m_price2Box =
        textBox(QStringLiteral("Price2Box"), ItemField::Price2Box, &ItemDialog::Price2Box);
    m_price2Box->setProperty("tag", QStringLiteral("price2"));

    m_statusBox = label(QStringLiteral("StatusBox"));
    m_store1a = label(QStringLiteral("Store1a"));
    m_store2a = label(QStringLiteral("Store2a"));
    m_store1b = label(QStringLiteral("Store1b"));
    m_store2b = label(QStringLiteral("Store2b"));
    m_store1a->setText(QStringLiteral("Store 1"));
    m_store2a->setText(QStringLiteral("Store 2"));
    m_store1b->setText(QStringLiteral("Store 1"));
    m_store2b->setText(QStringLiteral("Store 2"));
    // Carries the summary the dialog leaves for the command that opened it.
    m_outMsg = label(QStringLiteral("outMsg"));
    m_outMsg->hide();

    QGroupBox* description = frame(QStringLiteral("&DESCRIPTION"), m_descBox);
    description->layout()->addWidget(m_descBox);
    QGroupBox* measure = frame(QStringLiteral("&MEASURE"), m_measBox);
    measure->layout()->addWidget(m_measBox);
    // A screen reader names an editable box by its value; the unit typed is named by the frame.
    m_measBox->lineEdit()->setAccessibleName(spokenCaption(measure->title()));
    QGroupBox* record = frame(QStringLiteral("RECORD"), nullptr);
    record->layout()->addWidget(m_statusBox);
    const auto columns = [this](const QString& caption, QLabel* first, QLabel* second,
                                QLineEdit* left, QLineEdit* right) {
        QGroupBox* box = frame(caption, left);
        auto* grid = new QGridLayout;
        grid->addWidget(first, 0, 0);
        grid->addWidget(second, 0, 1);
        grid->addWidget(left, 1, 0);
        grid->addWidget(right, 1, 1);
        static_cast<QVBoxLayout*>(box->layout())->addLayout(grid);
        return box;
    };
    QGroupBox* aisles =
        columns(QStringLiteral("&AISLE NUMBERS"), m_store1a, m_store2a, m_aisleaBox, m_aislebBox);
    QGroupBox* prices =
        columns(QStringLiteral("&PRICE"), m_store1b, m_store2b, m_priceBox, m_price2Box);

    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    auto* help = new QPushButton(QStringLiteral("&Help"), this);
    int number = 0;
    for (QPushButton* button : {ok, cancel, help}) {
        button->setObjectName(QStringLiteral("CmdBtn%1").arg(number++));
        // Enter moves on to the next field; no button is pressed by it.
        button->setAutoDefault(false);
        button->installEventFilter(this);
    }
    connect(ok, &QPushButton::clicked, this, [this] { press(CMD_OK); });
    connect(cancel, &QPushButton::clicked, this, [this] { press(CMD_CANCEL); });
    connect(help, &QPushButton::clicked, this,
            [this] { emit helpRequested(m_dialog.helpContext); });

    auto* fields = new QGridLayout;
    fields->addWidget(description, 0, 0, 1, 2);
    fields->addWidget(measure, 1, 0);
    fields->addWidget(record, 1, 1);
    fields->addWidget(aisles, 2, 0);
    fields->addWidget(prices, 2, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The access keys of the field groups, beside those of their frames.
    const std::pair<QString, QWidget*> access[] = {{QStringLiteral("&desc"), m_descBox},
                                                   {QStringLiteral("&Measur"), m_measBox},
                                                   {QStringLiteral("&aisle"), m_aisleaBox},
                                                   {QStringLiteral("&Price"), m_priceBox}};
    number = 0;
    for (const auto& [caption, buddy] : access) {
        auto* key = new AccessKeyLabel(caption, buddy, this);
        key->setObjectName(QStringLiteral("lblTab%1").arg(number++));
    }

    QWidget* order[] = {m_descBox,   m_measBox, m_aisleaBox, m_aislebBox, m_priceBox,
                        m_price2Box, ok,        cancel,      help};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    setColours();
}

QLineEdit* ItemDialogWindow::textBox(const QString& name, ItemField field,
                                     std::string ItemDialog::*text) {
    auto* box = new SelectingLineEdit(this);
    box->setObjectName(name);
    box->installEventFilter(this);
    connect(box, &QLineEdit::textEdited, this,
            [this, text](const QString& typed) { m_dialog.*text = toCp1252(typed); });
    m_textBoxes.emplace_back(box, text);
    m_fields.emplace_back(box, field);
    return box;
}

QLabel* ItemDialogWindow::label(const QString& name) {
    auto* text = new QLabel(this);
    text->setObjectName(name);
    text->setTextFormat(Qt::PlainText);
    return text;
}

QGroupBox* ItemDialogWindow::frame(const QString& caption, QWidget* field) {
    auto* box = new FieldFrame(caption, field, this);
    new QVBoxLayout(box);
    return box;
}

void ItemDialogWindow::setColours() {
    // Set outright rather than taken from the desktop, so that a dark theme does not put
    // light text on the grey.
    const QPalette colours = greyPalette(palette());
    setPalette(colours);
    setAutoFillBackground(true);
    // The unit box's list opens in a window of its own.
    m_measBox->view()->setPalette(colours);
}

std::string ItemDialogWindow::run(ItemDialogFields& fields) {
    m_dialog.open(fields);
    setProperty("helpContext", m_dialog.helpContext);
    m_outMsg->clear();
    showFields();
    exec();
    return m_dialog.outMsg();
}

ItemField ItemDialogWindow::fieldOf(const QObject* widget) const {
    for (const auto& [control, field] : m_fields)
        if (control == widget)
            return field;
    return ItemField::None;
}

QWidget* ItemDialogWindow::widgetOf(ItemField field) const {
    for (const auto& [control, which] : m_fields)
        if (which == field)
            return control;
    return nullptr;
}

void ItemDialogWindow::showFields() {
    setWindowTitle(fromCp1252(m_dialog.caption));
    for (const auto& [box, text] : m_textBoxes) {
        const QString shown = fromCp1252(m_dialog.*text);
        if (box->text() == shown)
            continue;
        box->setText(shown);
        if (box->hasFocus())
            box->selectAll();
    }
    showUnitBox();
    m_statusBox->setText(fromCp1252(m_dialog.StatusBox));
    m_store1a->setText(fromCp1252(m_dialog.Store1a));
    m_store2a->setText(fromCp1252(m_dialog.Store2a));
    m_store1b->setText(fromCp1252(m_dialog.Store1b));
    m_store2b->setText(fromCp1252(m_dialog.Store2b));
    nameMarketBoxes();
}

void ItemDialogWindow::nameMarketBoxes() {
    // The two boxes of a frame share its caption, which would leave a screen reader unable to
    // tell one market's box from the other's: each is named by the market above it.
    const QString aisleAt = fromCp1252(m_reporter.MsgText(kAisleAtName));
    const QString priceAt = fromCp1252(m_reporter.MsgText(kPriceAtName));
    m_aisleaBox->setAccessibleName(aisleAt + m_store1a->text());
    m_aislebBox->setAccessibleName(aisleAt + m_store2a->text());
    m_priceBox->setAccessibleName(priceAt + m_store1b->text());
    m_price2Box->setAccessibleName(priceAt + m_store2b->text());
}

void ItemDialogWindow::showUnitBox() {
    const QSignalBlocker quiet(m_measBox);
    QStringList lines;
    for (const std::string& line : m_dialog.unitLines())
        lines << fromCp1252(line);
    QStringList shown;
    for (int i = 0; i < m_measBox->count(); ++i)
        shown << m_measBox->itemText(i);
    if (shown != lines) {
        m_measBox->clear();
        m_measBox->addItems(lines);
    }
    if (m_measBox->currentIndex() != m_dialog.unitLine)
        m_measBox->setCurrentIndex(m_dialog.unitLine);
    const QString text = fromCp1252(m_dialog.MeasBox);
    if (m_measBox->currentText() != text)
        m_measBox->setEditText(text);
}

void ItemDialogWindow::focusField(QWidget* widget) {
    m_movingFocus = true;
    widget->setFocus(Qt::OtherFocusReason);
    m_movingFocus = false;
    if (auto* box = qobject_cast<QLineEdit*>(widget))
        box->selectAll();
    else if (widget == m_measBox)
        m_measBox->lineEdit()->selectAll();
}

void ItemDialogWindow::followFocusRequest() {
    if (QWidget* widget = widgetOf(m_dialog.takeFocusRequest()))
        focusField(widget);
}

void ItemDialogWindow::update() {
    showFields();
    followFocusRequest();
    if (m_dialog.closed()) {
        m_outMsg->setText(fromCp1252(m_dialog.outMsg()));
        QDialog::done(QDialog::Accepted);
    }
}

void ItemDialogWindow::press(int index) {
    m_dialog.CmdBtn(index);
    update();
}

void ItemDialogWindow::leaveLater(ItemField field) {
    // The check waits for the focus change to finish, as a message box may come of it. By
    // then the dialog may have closed, or the core may have sent the focus back.
    QTimer::singleShot(0, this, [this, field] {
        if (!isVisible() || widgetOf(field)->hasFocus())
            return;
        m_dialog.leave(field);
        update();
    });
}

bool ItemDialogWindow::dialogKey(QObject* watched, const QKeyEvent* event) {
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return true;
    case Qt::Key_PageDown:
        press(control ? CMD_LAST : CMD_NEXT);
        return true;
    case Qt::Key_PageUp:
        press(control ? CMD_FIRST : CMD_PREVIOUS);
        return true;
    case Qt::Key_F1:
        emit helpRequested(m_dialog.helpContext);
        return true;
    default:
        break;
    }
    if (event->text() == QStringLiteral("*") && m_dialog.starTyped(fieldOf(watched))) {
        showFields();
        focusNextChild();
        return true;
    }
    return false;
}

void ItemDialogWindow::reject() {
    press(CMD_CANCEL);
}

bool ItemDialogWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (dialogKey(watched, static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::FocusIn:
        // The focus coming back from the unit box's own list is no new visit: what was typed
        // there before the list opened still counts.
        if (const ItemField field = fieldOf(watched);
            field != ItemField::None &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            m_dialog.enter(field);
            if (watched == m_measBox)
                QTimer::singleShot(0, m_measBox->lineEdit(), &QLineEdit::selectAll);
        }
        break;
    case QEvent::FocusOut:
        if (const ItemField field = fieldOf(watched);
            field != ItemField::None && !m_movingFocus &&
            movesBetweenControls(static_cast<QFocusEvent*>(event)))
            leaveLater(field);
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void ItemDialogWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred over the main window the first time; after that it opens where it was left.
    if (!m_placed) {
        centreOverMainWindow(this);
        m_placed = true;
    }
    followFocusRequest();
}

} // namespace grocella
