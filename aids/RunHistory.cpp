#include "RunHistory.h"

#include "RunSurface.h"

RunHistory::RunHistory(TCanvas &surface, CallPanelPainter &painter)
    : replay(surface, painter)
{
}

void RunHistory::Start(const ValueSet &run, qint32 runPauseCount)
{
    entries.clear();
    onView = -1;
    pauseCount = runPauseCount;
    pictureRows = RunSurface::Height(run);
    entries.reserve(pauseCount + 1);
    replay.Start(run);
    if (elsewhere)
        elsewhere->Start(run);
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

TCanvas &RunHistory::Picture(qint32 index, qreal ratio)
{
    ratio = TCanvas::UsableRatio(ratio);
    if (ratio == replay.Ratio())
        return Picture(index);
    if (!elsewhere)
        elsewhere = std::make_unique<PictureReplay>(replay, ratio);
    else
        elsewhere->SetRatio(ratio);
    return elsewhere->DrawUntil(index + 1);
}

// The newest entry is pause Size(), or the end, which any later pause gives.
void RunHistory::SetRatio(qreal ratio)
{
    replay.SetRatio(ratio);
    replay.RedrawLive(Size());
    if (!entries.isEmpty() && !NewestOnView())
        Picture(onView);
}

qint64 RunHistory::MemoryBytes() const
{
    return replay.MemoryBytes() + (elsewhere ? elsewhere->MemoryBytes() : 0)
        + entries.capacity() * qint64(sizeof(WalkPause));
}
