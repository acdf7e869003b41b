/*
 * Checks that a TerminationSignals object runs its first callback for a termination signal and its
 * second for a message about a lost display. The signals are raised in the test's own process and
 * the messages go through qWarning. The callbacks only count, so a run that comes too early, twice
 * or not at all shows in the numbers.
 */
#include <csignal>

#include <QCoreApplication>
#include <QTest>

#include "desktop/termination_signals.h"

using grocella::TerminationSignals;

class TestTerminationSignals : public QObject {
    Q_OBJECT

private slots:
    void aSignalRunsTheEndingOnceInTheEventLoop() {
        for (const int signal : {SIGTERM, SIGHUP}) {
            // Reads the present handling without changing it, since the new action is null.
            struct sigaction before {};
            ::sigaction(signal, nullptr, &before);
            int signalEndings = 0;
            int displayEndings = 0;
            {
                const TerminationSignals watcher([&] { ++signalEndings; },
                                                 [&] { ++displayEndings; });
                ::raise(signal);
                ::raise(signal);
                // The handler only makes a note; the ending waits for the event loop.
                QCOMPARE(signalEndings, 0);
                QTRY_COMPARE(signalEndings, 1);
                // QTRY_COMPARE stops at the first 1, so a second run caused by the second raise
                // needs this time to show itself.
                QTest::qWait(50);
                QCOMPARE(signalEndings, 1);
                // A broken display after that changes nothing: the program is already ending.
                qWarning("The X11 connection broke (error 1). Did the X11 server die?");
                QCOMPARE(displayEndings, 0);
            }
            // Gone with the watcher, the signal has its former handling back.
            struct sigaction now {};
            ::sigaction(signal, nullptr, &now);
            QVERIFY(now.sa_handler == before.sa_handler);
        }
    }

    void theWindowSystemsLastWordOnABrokenDisplayRunsTheEnding() {
        int signalEndings = 0;
        int displayEndings = 0;
        const TerminationSignals watcher([&] { ++signalEndings; }, [&] { ++displayEndings; });
        // An ordinary XCB error leaves the connection standing and must not end the program.
        qWarning("QXcbConnection: XCB error: 3 (BadWindow)");
        QCOMPARE(displayEndings, 0);
        qWarning("The X11 connection broke (error 1). Did the X11 server die?");
        QCOMPARE(displayEndings, 1);
        // A second last word does not run the ending again.
        qWarning("The Wayland connection broke. Did the Wayland compositor die?");
        QCOMPARE(displayEndings, 1);
        QCOMPARE(signalEndings, 0);
    }
};

QTEST_MAIN(TestTerminationSignals)
#include "test_termination_signals.moc"
