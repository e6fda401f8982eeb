/*
 * Derives what a step means for the listing and for its call from its kind alone; the numbers A
 * and B play no part. Several kinds can share one line, so the line cannot be turned back into a
 * kind.
 */
#include "WalkStep.h"

namespace {
// The lines of the listing that the walk selects.
constexpr qint32 kProcedureHead = 2;
constexpr qint32 kChoosePivot = 7;
constexpr qint32 kStartScans = 8;
constexpr qint32 kRepeat = 9;
constexpr qint32 kLeftScan = 10;
constexpr qint32 kRightScan = 11;
constexpr qint32 kExchange = 14;
constexpr qint32 kMoveBoth = 15;
constexpr qint32 kUntil = 17;
constexpr qint32 kLeftCall = 18;
constexpr qint32 kRightCall = 19;
constexpr qint32 kEnd = 20;
} // namespace

qint32 WalkStep::Line() const
{
    switch (Kind) {
    case StepKind::FirstCall:
        return kProcedureHead;
    case StepKind::PivotChosen:
        return kChoosePivot;
    case StepKind::ScansBegin:
        return kStartScans;
    case StepKind::LoopBegins:
        return kRepeat;
    case StepKind::LeftScanBegins:
    case StepKind::BelongsLeft:
    case StepKind::LeftGrown:
    case StepKind::LeftScanEnds:
        return kLeftScan;
    case StepKind::RightScanBegins:
    case StepKind::BelongsRight:
    case StepKind::RightGrown:
    case StepKind::RightScanEnds:
        return kRightScan;
    case StepKind::Exchanged:
        return kExchange;
    case StepKind::BothGrown:
        return kMoveBoth;
    case StepKind::LoopEnds:
        return kUntil;
    // Both outcomes select the line of the call: the call that follows and the one that is
    // skipped.
    case StepKind::LeftCallFollows:
    case StepKind::LeftSorted:
        return kLeftCall;
    case StepKind::RightCallFollows:
    case StepKind::RightSorted:
        return kRightCall;
    case StepKind::RunEnds:
        return kEnd;
    }
    // The switch has no default, so compilers that check enum switches can warn about a new kind
    // without a line. Reaching this point is undefined behaviour in a release build.
    Q_UNREACHABLE();
    return kEnd;
}

// LeftSorted and RightSorted are left out although they share the call lines, since no call
// follows them.
bool WalkStep::BeginsCall() const
{
    return Kind == StepKind::FirstCall || Kind == StepKind::LeftCallFollows
        || Kind == StepKind::RightCallFollows;
}

bool WalkStep::ComparesWithPivot() const
{
    return Kind == StepKind::BelongsLeft || Kind == StepKind::LeftScanEnds
        || Kind == StepKind::BelongsRight || Kind == StepKind::RightScanEnds;
}
