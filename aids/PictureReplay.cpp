#include "PictureReplay.h"

#include "PanelFrame.h"
#include "QuickSortWalk.h"

#include <algorithm>

namespace {

// Thrown at the pause asked for; unwinds the walk's recursion.
struct Reached
{
};

} // namespace

PictureReplay::PictureReplay(TCanvas &liveSurface, const CallPanelPainter &livePainter)
    : liveSurface(liveSurface)
    , livePainter(livePainter)
    // Without a picture until the first run starts: a program that is never
    // looked back through holds no second surface.
    , scratch(QSize())
    , painter(scratch)
{
}

void PictureReplay::Start(const ValueSet &values)
{
    run = values;
    keyframes = {Keyframe::Capture(liveSurface, livePainter)};
    keyframes.first().Restore(scratch, painter);
    drawnUntil = 0;
}

void PictureReplay::PauseOnView(qint32 pause)
{
    if (pause == keyframes.size() * kKeyframeSpacing)
        keyframes.append(Keyframe::Capture(liveSurface, livePainter));
}

// From the nearest keyframe at or before the pause, or on from the picture
// drawn last where that is nearer.
TCanvas &PictureReplay::DrawUntil(qint32 pause)
{
    Q_ASSERT(pause >= 1);
    if (pause == drawnUntil)
        return scratch;
    const qint32 nearest = std::min<qint32>(pause / kKeyframeSpacing, keyframes.size() - 1);
    const qint32 nearestPause = nearest * kKeyframeSpacing;
    if (drawnUntil > pause || drawnUntil < nearestPause) {
        keyframes.at(nearest).Restore(scratch, painter);
        drawnUntil = nearestPause;
    }
    target = pause;
    passed = 0;
    try {
        QuickSortWalk::Run(*this, *this, run.Werte, run.AnzWerte);
        drawnUntil = passed + 1;
    } catch (const Reached &) {
        drawnUntil = pause;
    }
    scratch.NotifyChanged();
    return scratch;
}

qint64 PictureReplay::MemoryBytes() const
{
    qint64 bytes = scratch.Image().sizeInBytes();
    for (const Keyframe &frame : keyframes)
        bytes += frame.MemoryBytes();
    return bytes;
}

void PictureReplay::ShowStep(const WalkStep &) { }

void PictureReplay::ShowCallPanel(qint32 X, qint32 Y, qint32, qint32 H, qint32 GrenzeL,
                                  qint32 GrenzeR, const QString &caption)
{
    if (Missing())
        painter.DoDrawCallPanel(PanelFrame::Of(X, Y, H, run.AnzWerte, GrenzeL, GrenzeR, caption));
}

void PictureReplay::Pause(const CallState &)
{
    ++passed;
    if (probe)
        probe();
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
