#pragma once

#include "CallState.h"
#include "WalkStep.h"

#include <QString>

// What the recursive walk needs from whoever runs it: showing a step,
// showing a call's panel, and the pause that ends a step. The worker thread
// implements it with hand-overs to the UI thread; tests implement it with a
// recorder that never waits.
class IWalkPacing
{
public:
    virtual ~IWalkPacing() = default;

    // Announces a step: selects its listing line and shows its explanation.
    virtual void ShowStep(const WalkStep &step) = 0;
    // Draws the frame, title bar and caption of a new call's panel.
    virtual void ShowCallPanel(qint32 X, qint32 Y, qint32 W, qint32 H, qint32 GrenzeL,
                               qint32 GrenzeR, const QString &caption)
        = 0;
    // The step on view is complete; it belongs to `call` as the call holds it
    // now. Returns when the learner lets the walk go on.
    virtual void Pause(const CallState &call) = 0;
};
