#pragma once

#include <string>

namespace grocella {

// The window that shows the progress of a print run. It is not modal: its Cancel button
// calls PrintEngine::requestCancel, which the next line or skip notices.
class PrintProgress {
public:
    virtual ~PrintProgress() = default;
    // Shows the window with its Cancel button and the prompt "Beginning".
    virtual void open() = 0;
    virtual void setPrompt(const std::string& text) = 0;
    // Fills the bar over percent (0 to 100) of its width.
    virtual void setPercent(int percent) = 0;
    virtual void close() = 0;
    // Handles the window events waiting, so that a click on Cancel reaches the engine.
    virtual void processPending() = 0;
};

// What the print dialog is opened with: no page numbers, no selection, a help button.
struct PrintDialogRequest {
    int helpContext = 0;
};

// The outcome of the print dialog: error 0 when confirmed, 32755 when cancelled, 32765 when
// memory ran out, or another error number with its text.
struct PrintDialogAnswer {
    int error = 0;
    std::string message;
    bool toFile = false; // the user ticked "Print to file"
};

// What the printer setup dialog is opened with.
struct PrinterSetupRequest {
    std::string title;
    int helpContext = 0;
};

// The outcome of the printer setup dialog: error as for the print dialog; when confirmed, the
// information context of the printer chosen, which developers may want to see.
struct PrinterSetupAnswer {
    int error = 0;
    std::string message;
    long long infoContext = 0;
};

// The window system's print dialog and printer setup dialog.
class PrintDialog {
public:
    virtual ~PrintDialog() = default;
    virtual PrintDialogAnswer showPrint(const PrintDialogRequest& request) = 0;
    // Lets the user choose the default printer and its setup.
    virtual PrinterSetupAnswer showPrinterSetup(const PrinterSetupRequest& request) = 0;
};

} // namespace grocella
