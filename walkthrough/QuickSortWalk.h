#pragma once

#include "CallState.h"
#include "WalkStep.h"

class IWalkDrawing;
class IWalkPacing;

// The recursive Quicksort of the listing, one learner's step at a time.
// Every step announces its listing line through the pacing, draws what
// belongs to it and, for most steps, pauses. The walk itself never waits,
// locks or touches a window: it is a plain recursion that runs as fast as
// its pacing lets it.
class QuickSortWalk
{
public:
    // One whole run over values 1..anzWerte, as the learner sees it: the
    // announcement of the first call, the walk, and the announcement of the
    // end. Every runner of the walk, the worker as well as the recorders of
    // the tests and the learning aids, goes through here. Returns the run's
    // array as the walk leaves it; `values` stay as they are.
    /* 1 <= anzWerte <= 10 */
    static TFeld Run(IWalkPacing &pacing, IWalkDrawing &drawing, const TFeld &values,
                     qint32 anzWerte);

    /* 1 <= anzWerte <= 10 */
    QuickSortWalk(IWalkPacing &pacing, IWalkDrawing &drawing, qint32 anzWerte);

    // One call over positions GrenzeL..GrenzeR of F, the run's one array,
    // which every call reads and changes in place, as the listing's VAR F:
    // the right call starts from the array as the left call left it. Its
    // panel's top edge is Y; X, W and H are passed on to the nested calls
    // unchanged.
    void QuickSort(TFeld &F, qint32 GrenzeL, qint32 GrenzeR, qint32 X, qint32 Y, qint32 W,
                   qint32 H);

    static void Vertausche(qint32 &a, qint32 &b);

private:
    // A call under way: its own state, and the run's array it works on.
    struct ActiveCall
    {
        TFeld &F;
        CallState state;

        // The state as a pause or a drawing shows it, with the array as it
        // stands now.
        const CallState &Shown();
        /* GrenzeL <= pos <= GrenzeR */
        qint32 &Element(qint32 pos);
    };

    void Step(const WalkStep &step, ActiveCall &call);
    void MarkerStep(const WalkStep &step, ActiveCall &call);
    void Partition(ActiveCall &call);
    void CallParts(ActiveCall &call);

    IWalkPacing &pacing;
    IWalkDrawing &drawing;
    const qint32 anzWerte;
};
