#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

// The handshake between the UI thread and the worker that walks the sort.
//
// The UI thread asks for a run to start or for the walk to go on; the worker
// waits for either, and hands work over to the UI thread and waits until it
// is done. A go-on counts only while a finished step is on view (Awaiting):
// one that comes while the worker is still working out, drawing or handing
// over a step is dropped, and one that comes after the step is shown is kept
// even if the worker has not started to wait yet. Closing wakes every wait
// for good. Every wait is a predicate wait on one condition variable: no
// polling, no lost or spurious wake-ups.
class StepGate
{
public:
    enum class State {
        Idle, // between runs
        StartRequested, // a run was asked for; the worker has not taken it up yet
        Working, // the worker works out, draws or hands over a step
        Awaiting, // a step is on view; the next go-on lets the walk go on
        Closed, // the program ends; nothing runs any more
    };

    // UI thread. Each returns whether the request counted.
    bool RequestStart(); // Idle -> StartRequested
    bool GoOn(); // Awaiting -> Working
    void Close(); // any -> Closed, for good

    // UI thread, from inside a hand-over.
    void OpenForGoOn(); // Working -> Awaiting: the step on view is complete
    void ReturnToIdle(); // Working -> Idle: the run has ended

    // Worker thread. Each returns false once the gate is closed.
    bool WaitForStart(); // StartRequested -> Working
    bool WaitForGoOn(); // until the state is no longer Awaiting

    // Worker thread, as the very last thing it does with the gate.
    void WorkerEnded();
    // UI thread, after Close: returns once the worker has ended. The thread
    // library's own join is invisible to race detectors; this one is not.
    void WaitForWorkerEnd();

    // Worker thread: stores `uiWork`, calls `post` (which must arrange for
    // ServeHandOver to run on the UI thread) and waits until the work has
    // run there. Returns false, without waiting any longer, once the gate is
    // closed; the work then never runs.
    bool HandOver(std::function<void()> uiWork, const std::function<void()> &post);
    // UI thread: runs the work handed over, unless the gate is closed.
    void ServeHandOver();

    State state() const;

private:
    mutable std::mutex mutex;
    std::condition_variable changed;
    State current = State::Idle;
    std::function<void()> pendingWork;
    bool workDone = true;
    bool workerEnded = false;
};
