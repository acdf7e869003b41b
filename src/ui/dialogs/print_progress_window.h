#pragma once

#include <functional>

#include <QDialog>
#include <QElapsedTimer>

#include "printing/print_interfaces.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace grocella {

// The window a print run shows while it goes: a prompt, a bar over the share of the list
// printed, and Cancel. It is not modal; Cancel asks the run to stop and leaves the window
// open until the run ends.
class PrintProgressWindow final : public QDialog, public PrintProgress {
    Q_OBJECT

public:
    // barName is what a screen reader calls the bar, which shows no text of its own.
    explicit PrintProgressWindow(const QString& barName, QWidget* parent = nullptr);

    // Called when the user presses Cancel or closes the window from its frame.
    std::function<void()> cancelRequested;

    void open() override;
    void setPrompt(const std::string& text) override;
    void setPercent(int percent) override;
    void close() override;
    void processPending() override;

protected:
    void reject() override;

private:
    void keyboardLeftToNoWindow();

    QLabel* m_prompt;
    QProgressBar* m_bar;
    QPushButton* m_cancel;
    // Runs from the end of the last run: for a moment afterwards the owner takes the keyboard
    // back when the window manager leaves it with no window.
    QElapsedTimer m_sinceClosed;
};

} // namespace grocella
