#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <algorithm>
#include <chrono>

// The one way tests and benchmarks wait: serves this (the UI) thread's events
// until `done` holds, and says whether it held within `limit`. Every
// hand-over of the worker, and every handshake point a HandshakeLatch counts,
// is an event that wakes the loop, so a wait costs no polling delay
// (QTest::qWaitFor sleeps between looks); the timer only wakes the loop to
// notice the limit.
template<typename Done>
bool ServeUntil(Done done, std::chrono::milliseconds limit = std::chrono::seconds(60))
{
    QTimer wake;
    wake.start(std::min<std::chrono::milliseconds>(limit, std::chrono::seconds(1)));
    const QDeadlineTimer deadline(limit);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Objects handed to deleteLater go now, as they would in an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}
