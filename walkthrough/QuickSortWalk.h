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
    // the tests and the learning aids, goes through here.
    /* 1 <= anzWerte <= 10 */
    static void Run(IWalkPacing &pacing, IWalkDrawing &drawing, const TFeld &values,
                    qint32 anzWerte);

    /* 1 <= anzWerte <= 10 */
    QuickSortWalk(IWalkPacing &pacing, IWalkDrawing &drawing, qint32 anzWerte);

    // One call over positions GrenzeL..GrenzeR. F is copied on entry: the
    // caller's values never change. Its panel's top edge is Y; X, W and H
    // are passed on to the nested calls unchanged.
    void QuickSort(const TFeld &F, qint32 GrenzeL, qint32 GrenzeR, qint32 X, qint32 Y, qint32 W,
                   qint32 H);

    static void Vertausche(qint32 &a, qint32 &b);

private:
    void Step(const WalkStep &step, const CallState &call);
    void MarkerStep(const WalkStep &step, const CallState &call);
    void Partition(CallState &call);
    void CallParts(const CallState &call);
    static qint32 &Element(CallState &call, qint32 pos);

    IWalkPacing &pacing;
    IWalkDrawing &drawing;
    const qint32 anzWerte;
};
