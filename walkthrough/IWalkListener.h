#pragma once

#include "CallState.h"
#include "WalkStep.h"

// What the worker reports of its walk to whoever owns the run: a step
// announced, a pause, the end of a run. Reports, not commands: the worker
// knows nothing of timers, settings or windows, and the listener decides
// what each report means. Every call comes on the UI thread, inside a
// hand-over while the worker waits.
class IWalkListener
{
public:
    virtual ~IWalkListener() = default;

    // A step is announced: its listing line and explanation go on view now,
    // before its drawing.
    virtual void StepAnnounced(const WalkStep &step) = 0;
    // The step on view is complete, its drawing included, and it belongs to
    // `call` as the call holds it now. A go-on counts from the moment this
    // returns.
    virtual void Paused(const CallState &call) = 0;
    // The run has ended, in two reports of the one hand-over, so that nothing
    // comes between them: RunEnding while the worker still refuses a start
    // (no go-on of this run may come any more), RunEnded once it takes the
    // next start.
    virtual void RunEnding() = 0;
    virtual void RunEnded() = 0;
};
