#include "StepTarget.h"

namespace {

// Whether a step of `size` may end at `pause`. A whole run stops only at its
// ends, which are no pauses of a kind.
bool Reaches(StepSize size, const WalkPause &pause)
{
    switch (size) {
    case StepSize::Single:
        return true;
    case StepSize::Partition:
        return pause.Step.Kind == StepKind::LoopEnds;
    case StepSize::Call:
        return pause.Step.BeginsCall();
    case StepSize::WholeRun:
        return false;
    }
    Q_UNREACHABLE();
    return false;
}

} // namespace

namespace StepTarget {

qint32 Of(const QList<WalkPause> &pauses, qint32 onView, StepSize size, StepDirection direction)
{
    const auto end = static_cast<qint32>(pauses.size());
    Q_ASSERT(onView >= 0 && onView <= end);
    if (direction == StepDirection::Forward) {
        for (qint32 entry = onView + 1; entry < end; ++entry) {
            if (Reaches(size, pauses.at(entry)))
                return entry;
        }
        return end;
    }
    for (qint32 entry = onView - 1; entry > 0; --entry) {
        if (Reaches(size, pauses.at(entry)))
            return entry;
    }
    return 0;
}

} // namespace StepTarget
