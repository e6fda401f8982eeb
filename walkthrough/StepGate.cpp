/*
 * Keeps two threads in step through one state, guarded by one mutex and signalled on one condition
 * variable. A start request lets the worker into Working; from there it hands work over, and work
 * served on the UI thread may move the state to Awaiting or back to Idle. Closed is final: no
 * method here leaves it, and the waits for a start, a go-on or a hand-over then return false.
 */
#include "StepGate.h"

#include <utility>

bool StepGate::RequestStart()
{
    std::lock_guard lock(mutex);
    if (current != State::Idle)
        return false;
    current = State::StartRequested;
    changed.notify_all();
    return true;
}

bool StepGate::GoOn()
{
    std::lock_guard lock(mutex);
    if (current != State::Awaiting)
        return false;
    current = State::Working;
    changed.notify_all();
    return true;
}

void StepGate::Close()
{
    std::lock_guard lock(mutex);
    current = State::Closed;
    pendingWork = nullptr;
    changed.notify_all();
}

void StepGate::OpenForGoOn()
{
    std::lock_guard lock(mutex);
    // Checked because the work being served may run after a close; an unconditional Awaiting would
    // reopen a closed gate.
    if (current == State::Working)
        current = State::Awaiting;
}

void StepGate::ReturnToIdle()
{
    std::lock_guard lock(mutex);
    if (current != State::Closed)
        current = State::Idle;
}

bool StepGate::WaitForStart()
{
    std::unique_lock lock(mutex);
    changed.wait(lock,
                 [this] { return current == State::StartRequested || current == State::Closed; });
    if (current == State::Closed)
        return false;
    current = State::Working;
    return true;
}

bool StepGate::WaitForGoOn()
{
    std::unique_lock lock(mutex);
    // Returns at once if the go-on came first: GoOn has then already turned Awaiting into Working,
    // so the early click is not lost.
    changed.wait(lock, [this] { return current != State::Awaiting; });
    return current != State::Closed;
}

void StepGate::WorkerEnded()
{
    std::lock_guard lock(mutex);
    workerEnded = true;
    changed.notify_all();
}

void StepGate::WaitForWorkerEnd()
{
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return workerEnded; });
}

bool StepGate::HandOver(std::function<void()> uiWork, const std::function<void()> &post)
{
    std::unique_lock lock(mutex);
    if (current == State::Closed)
        return false;
    pendingWork = std::move(uiWork);
    // Cleared before the post, or the wait below would see the previous hand-over's true and
    // return before this work has run.
    workDone = false;
    // Posted under the lock, which the serving side takes too: the post is
    // then ordered before the serving for every observer, race detectors
    // included, whatever the UI thread's event queue does inside.
    post();
    // Waiting releases the mutex, which is what lets ServeHandOver get in and take the work.
    changed.wait(lock, [this] { return workDone || current == State::Closed; });
    return current != State::Closed;
}

void StepGate::ServeHandOver()
{
    std::function<void()> work;
    {
        std::lock_guard lock(mutex);
        if (current == State::Closed || !pendingWork)
            return;
        work = std::move(pendingWork);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly; a
        // further serving then finds nothing to run.
        pendingWork = nullptr;
    }
    // Runs unlocked: the work may itself open the gate for a go-on.
    work();
    std::lock_guard lock(mutex);
    workDone = true;
    changed.notify_all();
}

StepGate::State StepGate::state() const
{
    std::lock_guard lock(mutex);
    return current;
}
