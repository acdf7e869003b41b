#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

namespace grocella {

// For timing the start-up (scripts/bench-startup.sh): with GROCELLA_STARTUP_PROBE set to the
// launch time in nanoseconds since the epoch, the first time the event loop runs out of work
// the program prints the milliseconds since the launch and ends. Off unless set.
inline void reportStartupWhenIdle() {
    const char* launched = std::getenv("GROCELLA_STARTUP_PROBE");
    if (!launched)
        return;
    const long long launchNs = std::atoll(launched);
    QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
        QCoreApplication::instance(),
        [launchNs] {
            const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                std::chrono::system_clock::now().time_since_epoch());
            std::printf("startup-ms %.1f\n", static_cast<double>(now.count() - launchNs) / 1e6);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        },
        Qt::SingleShotConnection);
}

} // namespace grocella
