/*
 * Replays a list of recorded pauses once and stores, for each entry, the running counters, the
 * call it belongs to and the array. These lists run in parallel and get one extra entry for the
 * end of the run, so entry n is valid for n pauses. Start clears everything first, so one object
 * can serve run after run.
 */
#include "RunOverview.h"

#include <QStringList>

#include <algorithm>

namespace {

RunArray ArrayOf(const CallState &call)
{
    RunArray array{{}, call.GrenzeL, call.GrenzeR};
    for (qint32 pos = 1; pos <= call.AnzWerte; ++pos)
        array.Values.append(call.F[pos]);
    return array;
}

} // namespace

QString RunArray::Text() const
{
    QStringList words;
    for (qint32 pos = 1; pos <= Values.size(); ++pos) {
        QString word = QString::number(Values.at(pos - 1));
        if (pos == PartFrom)
            word.prepend(QLatin1Char('['));
        if (pos == PartTo)
            word.append(QLatin1Char(']'));
        words.append(word);
    }
    return words.join(QLatin1Char(' '));
}

// Every pause belongs to the call begun last: a caller has no pause left
// once its nested calls begin.
void RunOverview::Start(const QList<WalkPause> &pauses)
{
    counters.clear();
    calls.clear();
    callOfEntry.clear();
    arrays.clear();
    const auto end = static_cast<qint32>(pauses.size());
    RunCounters counted;
    // The latest call begun at each level, from level 1 on.
    QList<qint32> latestAtLevel;
    for (qint32 entry = 0; entry < end; ++entry) {
        const WalkPause &pause = pauses.at(entry);
        if (pause.Step.BeginsCall()) {
            const qint32 level = pause.Call.Ebene;
            // Cuts off calls at this level and deeper, so the last one left is the parent. For
            // levels 1, 2, 3, 2 the fourth call finds only the first call left and gets parent 0.
            // Levels must therefore begin at 1.
            latestAtLevel.resize(level - 1);
            for (RunCall &earlier : calls) {
                // `end` marks a call that has not returned yet; a call already closed keeps its
                // earlier entry.
                if (earlier.ReturnedAt == end && earlier.Level >= level)
                    earlier.ReturnedAt = entry;
            }
            calls.append({pause.Call.GrenzeL, pause.Call.GrenzeR, level, entry,
                          latestAtLevel.isEmpty() ? -1 : latestAtLevel.last(), end});
            latestAtLevel.append(static_cast<qint32>(calls.size()) - 1);
            ++counted.Calls;
            counted.Depth = std::max(counted.Depth, level);
        }
        if (pause.Step.ComparesWithPivot())
            ++counted.Comparisons;
        if (pause.Step.Kind == StepKind::Exchanged)
            ++counted.Exchanges;
        counters.append(counted);
        callOfEntry.append(static_cast<qint32>(calls.size()) - 1);
        arrays.append(ArrayOf(pause.Call));
    }
    counters.append(counted);
    callOfEntry.append(-1);
    RunArray sorted = arrays.isEmpty() ? RunArray{} : arrays.last();
    // Positions start at 1, so 0 matches none and Text writes no brackets.
    sorted.PartFrom = sorted.PartTo = 0;
    arrays.append(sorted);
}
