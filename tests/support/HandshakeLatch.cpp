#include "HandshakeLatch.h"

#include "ServeUntil.h"

#include <QCoreApplication>
#include <QMetaObject>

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
    return [this](HandshakePoint point) { Pass(point); };
}

bool HandshakeLatch::WaitUntilReached(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, timeout, [this] { return reached; });
}

bool HandshakeLatch::Reached() const
{
    std::lock_guard lock(mutex);
    return reached;
}

bool HandshakeLatch::WaitServingHandOvers(std::chrono::milliseconds timeout)
{
    return ServeUntil([this] { return Reached(); }, timeout);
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

void HandshakeLatch::Pass(HandshakePoint point)
{
    std::unique_lock lock(mutex);
    ++counts[point];
    // An empty call posted to the UI thread wakes a ServeUntil there.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
    if (counts[point] != occurrence || point != target)
        return;
    reached = true;
    changed.notify_all();
    if (hold)
        changed.wait(lock, [this] { return released; });
}
