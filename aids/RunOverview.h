#pragma once

#include "WalkPause.h"

#include <QList>

// What a run has done up to an entry: the comparisons with a pivot, the
// exchanges, the calls begun and the deepest level among them.
struct RunCounters
{
    qint32 Comparisons = 0;
    qint32 Exchanges = 0;
    qint32 Calls = 0;
    qint32 Depth = 0;

    friend bool operator==(const RunCounters &, const RunCounters &) = default;
};

// One call of a run: its part, its level, the entry at which its panel was
// drawn, the call that made it, and the entry by which it has returned.
struct RunCall
{
    qint32 GrenzeL = 0;
    qint32 GrenzeR = 0;
    qint32 Level = 1;
    qint32 FirstEntry = 0;
    // Index into the run's calls, -1 for the first call.
    qint32 Parent = -1;
    // A call has returned once a call of its own level or above has begun
    // after it, or the run has ended.
    qint32 ReturnedAt = 0;
};

// The overview of one run, read off its look-ahead by the pauses' kinds:
// entries 0 .. n - 1 are its pauses, entry n its end.
class RunOverview
{
public:
    void Start(const QList<WalkPause> &pauses);

    /* 0 <= entry <= n */
    const RunCounters &CountersAt(qint32 entry) const { return counters.at(entry); }
    // Every call of the run, in the order they begin.
    const QList<RunCall> &Calls() const { return calls; }
    // The call that entry `entry` belongs to; -1 for the end of the run.
    /* 0 <= entry <= n */
    qint32 CallAt(qint32 entry) const { return callOfEntry.at(entry); }

private:
    QList<RunCounters> counters;
    QList<RunCall> calls;
    QList<qint32> callOfEntry;
};
