#pragma once

#include "WalkPause.h"

#include <QList>
#include <QString>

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

// The run's array at an entry, positions 1 to n, and the part of the call
// the entry belongs to; the end of a run has no part.
struct RunArray
{
    QList<qint32> Values;
    // 0 where no call is under way.
    qint32 PartFrom = 0;
    qint32 PartTo = 0;

    // The values one blank apart, the part between "[" and "]":
    // "1 4 6 [10 11]".
    QString Text() const;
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
    // The array as entry `entry` shows it. The walk pauses after every
    // exchange, so the end shows the array as the last pause left it.
    /* 0 <= entry <= n */
    const RunArray &ArrayAt(qint32 entry) const { return arrays.at(entry); }

private:
    QList<RunCounters> counters;
    QList<RunCall> calls;
    QList<qint32> callOfEntry;
    QList<RunArray> arrays;
};
