#pragma once

#include "CallState.h"
#include "WalkStep.h"

// One pause of a run as the learner sees it: the step on view and the call
// it belongs to, as the call holds it then. The end of a run is told the same
// way, by its step, with no call under way.
struct WalkPause
{
    WalkStep Step;
    CallState Call;

    bool RunEnd() const { return Step.Kind == StepKind::RunEnds; }

    friend bool operator==(const WalkPause &, const WalkPause &) = default;
};
