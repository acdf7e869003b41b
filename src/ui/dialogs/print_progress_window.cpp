#include "ui/dialogs/print_progress_window.h"

#include <algorithm>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include "desktop/qt_text.h"

namespace grocella {

PrintProgressWindow::PrintProgressWindow(const QString& barName, QWidget* parent)
    : QDialog(parent), m_prompt(new QLabel(this)), m_bar(new QProgressBar(this)),
      m_cancel(new QPushButton(QStringLiteral("&Cancel"), this)) {
    setObjectName(QStringLiteral("printProgress"));
    setWindowTitle(QStringLiteral("Printing in Process"));
    // The run goes on while the window shows (it is opened with show, not exec), but the
    // other windows take no input meanwhile: a second print, or a change to the list, started
    // while the engine serves events for the Cancel button would work on a run half done.
    setWindowModality(Qt::ApplicationModal);
    m_prompt->setObjectName(QStringLiteral("promptLabel"));
    m_prompt->setFrameShape(QFrame::StyledPanel);
    m_bar->setObjectName(QStringLiteral("progressBar"));
    m_bar->setRange(0, 100);
    m_bar->setTextVisible(false);
    m_bar->setAccessibleName(barName);
    m_cancel->setObjectName(QStringLiteral("printCancelButton"));
    connect(m_cancel, &QPushButton::clicked, this, &PrintProgressWindow::reject);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        if (!focused)
            keyboardLeftToNoWindow();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_bar);
    layout->addWidget(m_cancel, 0, Qt::AlignRight);
    setMinimumWidth(320);
}

void PrintProgressWindow::open() {
    m_prompt->setText(QStringLiteral("Beginning"));
    m_bar->setValue(0);
    show();
    raise();
    repaint();
}

void PrintProgressWindow::setPrompt(const std::string& text) {
    m_prompt->setText(fromCp1252(text));
    m_prompt->repaint();
}

void PrintProgressWindow::setPercent(int percent) {
    m_bar->setValue(std::clamp(percent, 0, 100));
    m_bar->repaint();
}

void PrintProgressWindow::close() {
    hide();
    if (QWidget* owner = parentWidget())
        owner->window()->activateWindow();
    m_sinceClosed.start();
}

void PrintProgressWindow::keyboardLeftToNoWindow() {
    // A short run shows and hides this window before the window manager has taken it in; the
    // manager may then, a little later, leave the keyboard with no window at all.
    constexpr qint64 kSettleMs = 1500;
    QWidget* owner = parentWidget();
    if (owner && !isVisible() && m_sinceClosed.isValid() && m_sinceClosed.elapsed() < kSettleMs)
        owner->window()->activateWindow();
}

void PrintProgressWindow::processPending() {
    // User input is let through, so that the Cancel button can be pressed during a run.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void PrintProgressWindow::reject() {
    if (cancelRequested)
        cancelRequested();
}

} // namespace grocella
