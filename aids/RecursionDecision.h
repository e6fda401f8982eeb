#pragma once

#include "AidQuestion.h"
#include "RunLookAhead.h"

#include <QList>

// The decisions about the recursion that the learner makes once a call's
// loop has ended: which parts get a new call, the bounds of each call that
// follows, and, where the call makes none, which call goes on after it. Each
// right answer is what the walk does next, read from the walk's own later
// pauses; the calls they name are those of the walk's pauses before it.
struct RecursionDecision
{
    // The decisions the learner makes in turn at pause `index` (from 0) of
    // the run whose pauses are `pauses`, in the one shape of a question:
    // none unless the loop of a call ends there.
    /* 0 <= index < pauses.size() */
    static QList<AidQuestion> After(const QList<WalkPause> &pauses, qint32 index);
};
