#include "PictureReplay.h"

#include "PanelFrame.h"
#include "QuickSortWalk.h"
#include "RunSurface.h"

#include <algorithm>
#include <limits>
#include <mutex>

namespace {

// Thrown at the pause asked for; unwinds the walk's recursion.
struct Reached
{
};

} // namespace

PictureReplay::PictureReplay(TCanvas &liveSurface, CallPanelPainter &livePainter)
    : liveSurface(liveSurface)
    , livePainter(livePainter)
    // One colour, so without a bitmap, until the first run starts: a program
    // that is never looked back through holds no second picture.
    , scratch(liveSurface.Rect().size())
    , painter(scratch)
{
    scratch.SetRatio(liveSurface.Ratio());
}

PictureReplay::PictureReplay(const PictureReplay &followed, qreal ratio)
    : liveSurface(followed.liveSurface)
    , livePainter(followed.livePainter)
    , scratch(followed.liveSurface.Rect().size())
    , painter(scratch)
    , run(followed.run)
    , origin(followed.origin)
    , earlier(followed.earlier)
{
    scratch.SetRatio(ratio);
    if (origin)
        RedrawStart();
}

// A run starts from the picture the run before left: at the live ratio the
// live surface shows it, at another this replay draws it.
//
// The live surface takes the run's height here, before its start is kept:
// every picture of the run is drawn on a surface of that height.
void PictureReplay::Start(const ValueSet &values)
{
    const qint32 height = RunSurface::Height(values);
    if (!origin) {
        origin = Keyframe::Capture(liveSurface, livePainter);
        if (!AtLiveRatio())
            origin->Restore(scratch, painter);
    } else {
        if (!AtLiveRatio())
            DrawToEnd();
        earlier.append(run);
    }
    {
        const std::lock_guard held(liveSurface);
        livePainter.FitSurface(height);
    }
    if (AtLiveRatio()) {
        keyframes = {Keyframe::Capture(liveSurface, livePainter)};
    } else {
        painter.FitSurface(height);
        keyframes = {Keyframe::Capture(scratch, painter)};
    }
    run = values;
    keyframes.first().Restore(scratch, painter);
    drawnUntil = 0;
    drawnToEnd = false;
}

void PictureReplay::PauseOnView(qint32 pause)
{
    if (AtLiveRatio() && pause == keyframes.size() * kKeyframeSpacing)
        keyframes.append(Keyframe::Capture(liveSurface, livePainter));
}

// From the nearest keyframe at or before the pause, or on from the picture
// drawn last where that is nearer.
TCanvas &PictureReplay::DrawUntil(qint32 pause)
{
    Q_ASSERT(pause >= 1);
    if (pause == drawnUntil || (drawnToEnd && pause > drawnUntil))
        return scratch;
    const qint32 nearest = std::min<qint32>(pause / kKeyframeSpacing, keyframes.size() - 1);
    const qint32 nearestPause = nearest * kKeyframeSpacing;
    if (drawnUntil > pause || drawnUntil < nearestPause) {
        keyframes.at(nearest).Restore(scratch, painter);
        drawnUntil = nearestPause;
        drawnToEnd = false;
    }
    target = pause;
    passed = 0;
    keeping = true;
    try {
        QuickSortWalk::Run(*this, *this, run.Werte, run.AnzWerte);
        drawnUntil = passed + 1;
        drawnToEnd = true;
    } catch (const Reached &) {
        drawnUntil = pause;
    }
    scratch.NotifyChanged();
    return scratch;
}

void PictureReplay::DrawToEnd()
{
    DrawUntil(std::numeric_limits<qint32>::max());
}

void PictureReplay::SetRatio(qreal ratio)
{
    if (TCanvas::UsableRatio(ratio) == scratch.Ratio())
        return;
    scratch.SetRatio(ratio);
    if (origin)
        RedrawStart();
}

// The earlier runs are walked to their ends; the walk costs microseconds,
// the drawing that of every step of them.
void PictureReplay::RedrawStart()
{
    const ValueSet current = run;
    origin->Restore(scratch, painter);
    keeping = false;
    for (const ValueSet &values : std::as_const(earlier)) {
        run = values;
        target = 0;
        passed = 0;
        drawnUntil = 0;
        painter.FitSurface(RunSurface::Height(run));
        QuickSortWalk::Run(*this, *this, run.Werte, run.AnzWerte);
    }
    run = current;
    painter.FitSurface(RunSurface::Height(run));
    keyframes = {Keyframe::Capture(scratch, painter)};
    drawnUntil = 0;
    drawnToEnd = false;
    scratch.NotifyChanged();
}

void PictureReplay::RedrawLive(qint32 pause)
{
    if (origin && pause > 0) {
        DrawUntil(pause);
    } else if (origin) {
        keyframes.first().Restore(scratch, painter);
        drawnUntil = 0;
        drawnToEnd = false;
    }
    const std::lock_guard held(liveSurface);
    if (!origin) {
        liveSurface.SetRatio(Ratio());
    } else {
        const Keyframe now = Keyframe::Capture(scratch, painter);
        liveSurface.SetRatio(Ratio());
        now.Restore(liveSurface, livePainter);
    }
    liveSurface.NotifyChanged();
}

qint64 PictureReplay::MemoryBytes() const
{
    qint64 bytes = scratch.UniformColor() ? 0 : scratch.Image().sizeInBytes();
    for (const Keyframe &frame : keyframes)
        bytes += frame.MemoryBytes();
    return bytes + earlier.capacity() * qint64(sizeof(ValueSet));
}

void PictureReplay::ShowStep(const WalkStep &) { }

void PictureReplay::ShowCallPanel(qint32 X, qint32 Y, qint32, qint32 H, qint32 GrenzeL,
                                  qint32 GrenzeR, const QString &caption)
{
    if (Missing())
        painter.DoDrawCallPanel(PanelFrame::Of(X, Y, H, run.AnzWerte, GrenzeL, GrenzeR, caption));
}

// Away from the live ratio the keyframes of the current run are kept from
// this replay's own drawing, as its walks first pass them.
void PictureReplay::Pause(const CallState &)
{
    ++passed;
    if (probe)
        probe();
    if (keeping && !AtLiveRatio() && passed > drawnUntil
        && passed == keyframes.size() * kKeyframeSpacing)
        keyframes.append(Keyframe::Capture(scratch, painter));
    if (passed == target)
        throw Reached{};
}

void PictureReplay::DrawValues(const CallState &call)
{
    if (Missing())
        painter.DrawValues(call);
}

void PictureReplay::DrawPivot(const CallState &call)
{
    if (Missing())
        painter.DrawPivot(call);
}

void PictureReplay::DrawMarkers(const CallState &call)
{
    if (Missing())
        painter.DrawMarkers(call);
}
