#include "RunHistory.h"

#include "IWalkDrawing.h"
#include "IWalkPacing.h"
#include "QuickSortWalk.h"

namespace {

// Walks a run and only counts its pauses.
class PauseCounter : public IWalkPacing, public IWalkDrawing
{
public:
    qint32 pauses = 0;

    void ShowStep(qint32, const QString &) override { }
    void ShowCallPanel(qint32, qint32, qint32, qint32, qint32, qint32, const QString &) override { }
    void Pause(const CallState &) override { ++pauses; }
    void DrawValues(const CallState &) override { }
    void DrawPivot(const CallState &) override { }
    void DrawMarkers(const CallState &) override { }
};

qint32 CountPauses(const ValueSet &run)
{
    PauseCounter counter;
    QuickSortWalk::Run(counter, counter, run.Werte, run.AnzWerte);
    return counter.pauses;
}

} // namespace

RunHistory::RunHistory(TCanvas &surface, const CallPanelPainter &painter)
    : replay(surface, painter)
{
}

void RunHistory::Start(const ValueSet &run)
{
    entries.clear();
    onView = -1;
    pauseCount = CountPauses(run);
    entries.reserve(pauseCount + 1);
    replay.Start(run);
}

void RunHistory::Add(const HistoryEntry &entry)
{
    Q_ASSERT(entries.isEmpty() || NewestOnView());
    entries.append(entry);
    onView = Size() - 1;
    if (!entry.RunEnd)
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
    qint64 bytes = replay.MemoryBytes() + entries.capacity() * qint64(sizeof(HistoryEntry));
    for (const HistoryEntry &entry : entries)
        bytes += entry.Text.capacity() * qint64(sizeof(QChar));
    return bytes;
}
