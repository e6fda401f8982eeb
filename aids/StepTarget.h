#pragma once

#include "WalkPause.h"

#include <QList>

#include <array>

// How far "Schritt vor" and "Schritt zurück" go through a run's entries.
enum class StepSize {
    Single, // to the next or the previous entry
    Partition, // to the next or the previous entry at which a call's loop ends
    Call, // to the next or the previous entry at which a call begins
    WholeRun, // to the run's end or its first entry
};

// The step sizes in the order a learner is offered them; the first is the
// one at start.
inline constexpr std::array<StepSize, 4> kStepSizes{StepSize::Single, StepSize::Partition,
                                                    StepSize::Call, StepSize::WholeRun};

enum class StepDirection { Forward, Back };

namespace StepTarget {

// The entry a step of `size` in `direction` reaches from entry `onView`, in
// the run whose pauses its look-ahead lists as `pauses`. Entries are numbered
// as the history numbers them: 0 .. n - 1 are the pauses and n = pauses.size()
// is the run's end, so entry e reads "Schritt e + 1 von n". Where no entry of
// the size's kind lies that way, forward reaches the end and back entry 0;
// from the end forward and from entry 0 back the step stays where it is.
/* 0 <= onView <= pauses.size() */
qint32 Of(const QList<WalkPause> &pauses, qint32 onView, StepSize size, StepDirection direction);

} // namespace StepTarget
