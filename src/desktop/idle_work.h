#pragma once

#include <functional>
#include <utility>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>

namespace grocella {

// Runs work once, right after the event loop first runs out of things to do: after the first
// window has been shown and painted, so that nothing the user waits for is held up by it.
inline void runWhenFirstIdle(std::function<void()> work) {
    QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
        QCoreApplication::instance(),
        [work = std::move(work)] { QTimer::singleShot(0, QCoreApplication::instance(), work); },
        Qt::SingleShotConnection);
}

} // namespace grocella
