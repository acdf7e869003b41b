#include "ui/dialogs/about_window.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "desktop/qt_text.h"
#include "platform/system_info.h"
#include "ui/widgets/pictures.h"

namespace grocella {

namespace {

constexpr int kStartupCloseDelayMs = 2000;
constexpr int kIconSize = 48;

// Black on white for the window and, through the inherited palette, every control in it.
QPalette blackOnWhite(QPalette palette) {
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, Qt::black);
    return palette;
}

QLabel* addRow(QGridLayout* grid, const QString& caption, const QString& name) {
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(caption), row, 0);
    auto* value = new QLabel;
    value->setObjectName(name);
    value->setTextFormat(Qt::PlainText);
    grid->addWidget(value, row, 1);
    return value;
}

} // namespace

AboutWindow::AboutWindow(const SystemInfo& info, std::string version, std::string appPath,
                         QWidget* parent)
    : QDialog(parent), m_info(info), m_appPath(std::move(appPath)),
      m_ok(new QPushButton(QStringLiteral("&Ok"))), m_closeTimer(new QTimer(this)) {
    setObjectName(QStringLiteral("aboutWindow"));
    setWindowTitle(QStringLiteral("Grocella"));
    setPalette(blackOnWhite(palette()));
    setAutoFillBackground(true);

    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("iconLabel"));
    icon->setPixmap(pictureIcon(QStringLiteral("grocella-48")).pixmap(kIconSize, kIconSize));
    auto* title = new QLabel(QStringLiteral("Grocella"));
    title->setObjectName(QStringLiteral("titleLabel"));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    title->setFont(titleFont);
    // A screen reader names the picture by the program it stands for.
    icon->setAccessibleName(title->text());
    auto* heading = new QHBoxLayout;
    heading->addWidget(icon);
    heading->addWidget(title, 1);

    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    m_version = addRow(grid, QStringLiteral("Version Number "), QStringLiteral("lblVersion"));
    m_memory = addRow(grid, QStringLiteral("Available Memory: "), QStringLiteral("lblMemory"));
    m_resources = addRow(grid, QStringLiteral("Free Resources "), QStringLiteral("lblResources"));
    m_space = addRow(grid, QStringLiteral("Available Space "), QStringLiteral("lblAvSpace"));
    m_path = addRow(grid, QStringLiteral("Application Path "), QStringLiteral("lblAppPath"));
    m_version->setText(fromCp1252(" " + version));

    m_ok->setObjectName(QStringLiteral("okButton"));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    setMinimumWidth(360);

    m_closeTimer->setSingleShot(true);
    m_closeTimer->setInterval(kStartupCloseDelayMs);
    connect(m_closeTimer, &QTimer::timeout, this, [this] {
        hide();
        emit startupHidden();
    });
}

void AboutWindow::showStartup() {
    m_ok->hide();
    setModal(false);
    fillSystemLabels();
    // The keyboard belongs to the main window as soon as it shows, not to this notice.
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    adjustSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen)
        moveCentredOn(screen->geometry());
    show();
    // The caller keeps the event loop busy with the start-up, so the window must be painted
    // now or not at all until it is done.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Only a shown window knows the size of its frame.
    if (screen)
        moveCentredOn(screen->geometry());
    repaint();
}

void AboutWindow::finishStartup() {
    m_closeTimer->start();
}

void AboutWindow::showAbout(const std::string& caption) {
    // Opened before the start-up window has closed, the About box takes its place.
    const bool startupShown = m_closeTimer->isActive();
    m_closeTimer->stop();
    hide();
    if (startupShown)
        emit startupHidden();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    setWindowTitle(fromCp1252(caption));
    // The values can be selected and copied in the About box. The start-up window takes no
    // input, and a selectable label lays its text out as a document, which it need not do
    // while the program starts.
    for (QLabel* value : {m_version, m_memory, m_resources, m_space, m_path})
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_ok->show();
    fillSystemLabels();
    adjustSize();
    if (const QWidget* owner = parentWidget())
        moveCentredOn(owner->frameGeometry());
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        moveCentredOn(screen->geometry());
    exec();
}

void AboutWindow::fillSystemLabels() {
    m_memory->setText(fromCp1252(megabytesText(m_info.freeMemoryBytes())));
    m_resources->setText(fromCp1252(percentText(m_info.freeResourcesPercent())));
    m_path->setText(QFile::decodeName(QByteArray::fromStdString(m_appPath)));
    m_space->setText(fromCp1252(megabytesText(m_info.freeDiskBytes(m_appPath))));
}

void AboutWindow::moveCentredOn(const QRect& area) {
    const QSize size = frameGeometry().size();
    move(std::max(area.left() + (area.width() - size.width()) / 2, 0),
         std::max(area.top() + (area.height() - size.height()) / 2, 0));
}

} // namespace grocella
