#pragma once

#include "CallGeometry.h"
#include "PictureReplay.h"
#include "WalkPause.h"

#include <QList>

#include <memory>

// The history of the current run: one entry per pause and one for the end,
// in the order the run reached them, which of them is on view, and the
// picture of each, drawn again when it is asked for (see PictureReplay).
//
// UI thread only.
class RunHistory
{
public:
    // The history of the runs that `painter` draws on `surface`; both must
    // outlive it.
    RunHistory(TCanvas &surface, CallPanelPainter &painter);

    // A new run over `run`, with `pauseCount` pauses, is about to start on
    // the surface: the entries of the run before go.
    void Start(const ValueSet &run, qint32 pauseCount);

    // The run has reached its next pause, or its end, and the surface shows
    // it: the new entry is on view.
    void Add(const WalkPause &entry);

    // How high the run's pictures are in logical rows (see RunSurface); the
    // surface's own height before the first run.
    qint32 PictureRows() const { return pictureRows; }

    // The number of pauses of the run, 0 before the first run.
    qint32 PauseCount() const { return pauseCount; }
    qint32 Size() const { return static_cast<qint32>(entries.size()); }
    const WalkPause &Entry(qint32 index) const { return entries.at(index); }

    /* 0 <= OnView() < Size() once an entry exists */
    qint32 OnView() const { return onView; }
    bool NewestOnView() const { return onView == Size() - 1; }
    // An entry is on view once the run's first pause has been.
    bool HasEntryOnView() const { return Size() > 0; }
    /* HasEntryOnView() */
    const WalkPause &EntryOnView() const { return Entry(onView); }
    /* 0 <= index < Size() */
    void Show(qint32 index);

    // The picture of the entry, as it was on view when the run got there.
    TCanvas &Picture(qint32 index);
    // The same at device pixel ratio `ratio`, for a second window on another
    // screen; drawn by a second replay while one is asked for at a ratio other
    // than the surface's.
    TCanvas &Picture(qint32 index, qreal ratio);

    // The surface and every picture at `ratio` from now on: the surface is
    // drawn again as it stands at the newest entry, the picture on view too.
    // While the walk stands still or before a run.
    void SetRatio(qreal ratio);

    // What the history holds: its pictures and its entries.
    qint64 MemoryBytes() const;

    void SetReplayProbe(PictureReplay::Probe probe) { replay.SetProbe(std::move(probe)); }

private:
    QList<WalkPause> entries;
    qint32 onView = -1;
    qint32 pauseCount = 0;
    qint32 pictureRows = CallGeometry::kSurfaceHeight;
    PictureReplay replay;
    std::unique_ptr<PictureReplay> elsewhere;
};
