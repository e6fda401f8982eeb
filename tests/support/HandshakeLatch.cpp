#include "HandshakeLatch.h"

#include <QTest>

HandshakeLatch::HandshakeLatch(HandshakePoint point, int occurrence, bool hold)
    : target(point)
    , occurrence(occurrence)
    , hold(hold)
{
}

HandshakeLatch::~HandshakeLatch()
{
    Release();
}

HandshakeProbe HandshakeLatch::Probe()
{
    return [this](HandshakePoint point) { Reached(point); };
}

bool HandshakeLatch::WaitUntilReached(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, timeout, [this] { return reached; });
}

bool HandshakeLatch::WaitServingHandOvers(int timeoutMs)
{
    return QTest::qWaitFor([this] { return WaitUntilReached(std::chrono::milliseconds(1)); },
                           timeoutMs);
}

void HandshakeLatch::Release()
{
    std::lock_guard lock(mutex);
    released = true;
    changed.notify_all();
}

int HandshakeLatch::Count(HandshakePoint point) const
{
    std::lock_guard lock(mutex);
    const auto found = counts.find(point);
    return found == counts.end() ? 0 : found->second;
}

void HandshakeLatch::Reached(HandshakePoint point)
{
    std::unique_lock lock(mutex);
    if (++counts[point] != occurrence || point != target)
        return;
    reached = true;
    changed.notify_all();
    if (hold)
        changed.wait(lock, [this] { return released; });
}
