#include "desktop/termination_signals.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <fcntl.h>
#include <unistd.h>

namespace grocella {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP};

// A signal handler may do next to nothing: it writes the signal's number into this pipe, and
// the event loop reads it and does the work. The handler and the log-message hook reach their
// watcher through these, as neither can carry a pointer of its own.
int signalPipe[2] = {-1, -1};
struct sigaction formerActions[std::size(kSignals)];
TerminationSignals* watcher = nullptr;
QtMessageHandler formerMessageHandler = nullptr;

extern "C" void writeSignalNumber(int number) {
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(number);
    // The pipe does not block: when it is full, an ending is already on its way.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

// What the window system logs when the display's connection breaks, just before it ends the
// process (X11 through xcb, and Wayland).
bool reportsDisplayLoss(const QString& message) {
    return message.startsWith(QLatin1String("The X11 connection broke")) ||
           message.startsWith(QLatin1String("The Wayland connection broke"));
}

void watchMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (formerMessageHandler)
        formerMessageHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    // Only on the thread that owns the program's state: elsewhere the main thread may be
    // working on it.
    if (watcher && reportsDisplayLoss(message) &&
        QThread::currentThread() == QCoreApplication::instance()->thread())
        watcher->displayLost();
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> endOnSignal,
                                       std::function<void()> endOnDisplayLoss)
    : m_endOnSignal(std::move(endOnSignal)), m_endOnDisplayLoss(std::move(endOnDisplayLoss)) {
    watcher = this;
    formerMessageHandler = qInstallMessageHandler(watchMessages);
    if (::pipe2(signalPipe, O_NONBLOCK | O_CLOEXEC) != 0) {
        std::perror("Grocella: no orderly exit on SIGTERM and SIGHUP");
        return;
    }
    m_notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::signalArrived);
    struct sigaction action {};
    action.sa_handler = writeSignalNumber;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &action, &formerActions[i]);
}

TerminationSignals::~TerminationSignals() {
    qInstallMessageHandler(formerMessageHandler);
    watcher = nullptr;
    if (!m_notifier)
        return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &formerActions[i], nullptr);
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void TerminationSignals::signalArrived() {
    unsigned char number = 0;
    if (::read(signalPipe[0], &number, 1) != 1 || m_ending)
        return;
    m_ending = true;
    m_notifier->setEnabled(false);
    // The report of what could not be saved goes to stderr, whose reader may have gone with
    // the terminal.
    std::signal(SIGPIPE, SIG_IGN);
    m_endOnSignal();
    const int code = 128 + number;
    // Inside a dialog or message box the code that opened it would carry on once its loop
    // ended, after the files were written: the process ends here instead.
    if (QThread::currentThread()->loopLevel() > 1) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    QCoreApplication::exit(code);
}

void TerminationSignals::displayLost() {
    if (m_ending)
        return;
    m_ending = true;
    std::signal(SIGPIPE, SIG_IGN);
    m_endOnDisplayLoss();
}

} // namespace grocella
