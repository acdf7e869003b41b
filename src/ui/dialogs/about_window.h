#pragma once

#include <string>

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

namespace grocella {

class SystemInfo;

// The window that shows while the program starts and later serves as the About box: the
// version, free memory, free resources, free disk space and the program folder. Texts are
// Windows-1252; the program folder is a file-system name.
class AboutWindow final : public QDialog {
    Q_OBJECT

public:
    AboutWindow(const SystemInfo& info, std::string version, std::string appPath,
                QWidget* parent = nullptr);

    // Shows the window with the current system values, centred on the screen and without its
    // OK button, and paints it at once, so that it is on screen while the caller runs the
    // start-up.
    void showStartup();
    // Hides the start-up window two seconds from now; it stays for use as the About box.
    void finishStartup();
    // The About box: the caption, the current system values and the OK button, centred over
    // the parent window and modal. Returns when the user has closed it.
    void showAbout(const std::string& caption);

signals:
    // The start-up window has gone: two seconds after finishStartup(), or earlier when the
    // About box is opened before that.
    void startupHidden();

private:
    void fillSystemLabels();
    void moveCentredOn(const QRect& area);

    const SystemInfo& m_info;
    std::string m_appPath;
    QLabel* m_version;
    QLabel* m_memory;
    QLabel* m_resources;
    QLabel* m_space;
    QLabel* m_path;
    QPushButton* m_ok;
    QTimer* m_closeTimer;
};

} // namespace grocella
