#pragma once

#include "HandshakePoint.h"

#include <QThread>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>

// Places a test at an exact moment of the worker's handshake. It counts every
// point the worker reaches; at the chosen occurrence of the chosen point it
// tells the waiting test (waking the event loop of the thread that made the
// latch) and, if asked to hold, keeps the worker there until released. Hold
// only at points the worker reaches on its own thread, and release before
// closing the worker, which joins it. At a point of the UI thread, which
// cannot be held, the test acts right there instead (RunAtPoint).
class HandshakeLatch
{
public:
    // occurrence counts from 1.
    HandshakeLatch(HandshakePoint point, int occurrence, bool hold);
    ~HandshakeLatch();

    // Set before the probe is: `action` runs at the chosen moment, on the
    // thread that reached it, before that thread goes on.
    void RunAtPoint(std::function<void()> action);
    HandshakeProbe Probe();

    // Whether the chosen moment has been reached.
    bool Reached() const;
    // Blocks the calling thread (without running its event loop) until the
    // chosen moment has been reached; false after `timeout`.
    bool WaitUntilReached(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // The same from the UI thread, serving the worker's hand-overs meanwhile.
    bool WaitServingHandOvers(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    void Release();
    int Count(HandshakePoint point) const;

private:
    void Pass(HandshakePoint point);

    const HandshakePoint target;
    const int occurrence;
    const bool hold;
    QThread *const testThread;
    std::function<void()> actionAtPoint;
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::map<HandshakePoint, int> counts;
    bool reached = false;
    bool released = false;
};
