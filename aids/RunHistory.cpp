#include "RunHistory.h"

RunHistory::RunHistory(TCanvas &surface, const CallPanelPainter &painter)
    : replay(surface, painter)
{
}

void RunHistory::Start(const ValueSet &run, qint32 runPauseCount)
{
    entries.clear();
    onView = -1;
    pauseCount = runPauseCount;
    entries.reserve(pauseCount + 1);
    replay.Start(run);
}

void RunHistory::Add(const WalkPause &entry)
{
    Q_ASSERT(entries.isEmpty() || NewestOnView());
    entries.append(entry);
    onView = Size() - 1;
    if (!entry.RunEnd())
        replay.PauseOnView(Size());
}

void RunHistory::Show(qint32 index)
{
    Q_ASSERT(index >= 0 && index < Size());
    onView = index;
}

// Entry i is the picture at pause i + 1; the end's is drawn to the end of the run.
TCanvas &RunHistory::Picture(qint32 index)
{
    return replay.DrawUntil(index + 1);
}

qint64 RunHistory::MemoryBytes() const
{
    return replay.MemoryBytes() + entries.capacity() * qint64(sizeof(WalkPause));
}
