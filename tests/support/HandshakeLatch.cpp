/*
 * Counts handshake points under one mutex and signals when the chosen occurrence of the chosen
 * point comes. The callback from Probe leads into Pass, which sets reached, wakes the waiting test
 * and then runs the action or, if asked, blocks until Release. Both directions share one condition
 * variable, hence a predicate on every wait.
 */
#include "HandshakeLatch.h"

#include "ServeUntil.h"

#include <QAbstractEventDispatcher>

HandshakeLatch::HandshakeLatch(HandshakePoint point, int occurrence, bool hold)
    : target(point)
    , occurrence(occurrence)
    , hold(hold)
    , testThread(QThread::currentThread())
{
}

HandshakeLatch::~HandshakeLatch()
{
    Release();
}

void HandshakeLatch::RunAtPoint(std::function<void()> action)
{
    actionAtPoint = std::move(action);
}

HandshakeProbe HandshakeLatch::Probe()
{
    // The callback holds this, so the latch must outlive its use.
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
    // The count rises before the test: with occurrence 2, the first pass makes 1 and returns, the
    // second makes 2 and goes on.
    if (++counts[point] != occurrence || point != target)
        return;
    reached = true;
    changed.notify_all();
    // A test serving events in the loop of its thread looks again at once.
    if (QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance(testThread))
        loop->wakeUp();
    if (actionAtPoint) {
        // Unlocked first, because the action may call Count, Reached or Release, which lock the
        // same non-recursive mutex.
        lock.unlock();
        actionAtPoint();
        return;
    }
    if (hold)
        changed.wait(lock, [this] { return released; });
}
