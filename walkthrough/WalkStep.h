#pragma once

#include <QtGlobal>

// What a step of the walk is, told by its kind rather than by its words:
// the learning aids and the tests decide by the kind, and the explanation a
// learner reads is looked up from it where it is shown (WalkTexts).
enum class StepKind {
    FirstCall, // the run's first call begins
    PivotChosen, // A: the pivot's position, B: the pivot
    ScansBegin, // PosL and PosR are set to the part's bounds
    LoopBegins, // the repeat loop begins a round
    LeftScanBegins,
    BelongsLeft, // F[PosL] is smaller than the pivot
    LeftGrown, // PosL moved on
    LeftScanEnds, // F[PosL] belongs to the other part
    RightScanBegins,
    BelongsRight, // F[PosR] is greater than the pivot
    RightGrown, // PosR moved on
    RightScanEnds, // F[PosR] belongs to the other part
    Exchanged, // F[PosL] and F[PosR] were exchanged
    BothGrown, // PosL and PosR moved on after the exchange
    LoopEnds,
    LeftCallFollows, // A..B: the nested call over the left part
    LeftSorted, // no call for the left part
    RightCallFollows, // A..B: the nested call over the right part
    RightSorted, // no call for the right part
    RunEnds, // the first call has returned
};

// One step as the walk announces it: its kind and, where the explanation
// names them, two numbers.
struct WalkStep
{
    StepKind Kind = StepKind::FirstCall;
    qint32 A = 0;
    qint32 B = 0;

    // The listing line the step selects (0 to 20).
    qint32 Line() const;
    // The pause after this step is the first of a new call, whose panel has
    // just been drawn.
    bool BeginsCall() const;
    // The step compares one element with the pivot.
    bool ComparesWithPivot() const;

    friend bool operator==(const WalkStep &, const WalkStep &) = default;
};
