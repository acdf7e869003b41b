#pragma once

#include <functional>

#include <QObject>

class QSocketNotifier;

namespace grocella {

// Ends the program in order when the desktop ends it. SIGTERM and SIGHUP (the session logging
// out, the terminal closing) run endOnSignal in the event loop, and the process then ends with
// 128 plus the signal's number. When the connection to the display breaks, the window system
// logs it and ends the process on the spot; endOnDisplayLoss runs just before, from that log
// message. One watcher at a time; the signals get their former handling back when it goes.
class TerminationSignals final : public QObject {
    Q_OBJECT

public:
    TerminationSignals(std::function<void()> endOnSignal, std::function<void()> endOnDisplayLoss);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Called from the log message of a broken display connection.
    void displayLost();

private:
    void signalArrived();

    std::function<void()> m_endOnSignal;
    std::function<void()> m_endOnDisplayLoss;
    QSocketNotifier* m_notifier = nullptr;
    bool m_ending = false;
};

} // namespace grocella
