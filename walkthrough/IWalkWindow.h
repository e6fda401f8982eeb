#pragma once

#include "CallState.h"
#include "WalkStep.h"

// The worker's narrow view of the windows. Every call comes on the UI thread,
// inside a hand-over while the worker waits, so an implementation may touch
// its widgets freely.
class IWalkWindow
{
public:
    virtual ~IWalkWindow() = default;

    // Selects the step's listing line and shows its explanation.
    virtual void SelectStep(const WalkStep &step) = 0;
    // At each pause, before ArmTimer: the step on view is complete, and it
    // belongs to `call` as the call holds it now.
    virtual void PauseOnView(const CallState &call) = 0;
    // The step is on view and the worker is about to wait: run the step
    // timer when automatic continuation is on, leaving a running period alone.
    virtual void ArmTimer() = 0;
    // The run has ended: no tick may come any more.
    virtual void StopTimer() = 0;
    // The next run takes the values and count that the settings hold now.
    virtual void ReloadValues() = 0;
    // Puts the buttons into the state of a finished run.
    virtual void ShowRunFinished() = 0;
};
