#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <chrono>

// Serves this (the UI) thread's events until `done` holds, and says whether
// it held within `limit`. Every hand-over of the worker is an event that
// wakes the loop, so a step costs no polling delay (QTest::qWaitFor sleeps
// between looks); the timer only wakes the loop to notice the limit.
template<typename Done>
bool ServeUntil(Done done, std::chrono::milliseconds limit = std::chrono::seconds(60))
{
    QTimer wake;
    wake.start(1000);
    const QDeadlineTimer deadline(limit);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}
