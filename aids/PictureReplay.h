#pragma once

#include "CallPanelPainter.h"
#include "IWalkPacing.h"
#include "Keyframe.h"
#include "TCanvas.h"
#include "TFeld.h"

#include <functional>
#include <optional>

// Draws the picture of any pause of a run again, pixel for pixel as the
// learner saw it: the real walk over the run's values, painted by the real
// painter onto a scratch canvas. It starts from the nearest keyframe kept
// from the live surface (the run's start, and every kKeyframeSpacing-th
// pause), so going back costs the drawing of a few steps, never of the
// whole run; the walk itself costs microseconds.
//
// It draws at a device pixel ratio of its own. At the live surface's ratio
// its keyframes are copies of the live surface; at another it keeps them
// from its own drawing as its walks pass them. To draw at a new ratio it
// draws again from the surface as the first run found it, through every run
// since, which only a change of ratio costs.
//
// UI thread only, while the worker waits at a pause or between runs. The
// live surface and painter are only read, except by RedrawLive.
class PictureReplay : private IWalkPacing, private IWalkDrawing
{
public:
    // Going back costs at most this many steps of drawing; a keyframe costs
    // a quarter of a picture.
    static constexpr qint32 kKeyframeSpacing = 32;

    // The pictures of the runs that `livePainter` draws on `liveSurface`;
    // both must outlive this. Construct on the UI thread together with the
    // live painter: the scratch painter takes the desktop's colours too.
    PictureReplay(TCanvas &liveSurface, CallPanelPainter &livePainter);
    // A replay of the same runs as `followed`, drawn at `ratio`.
    PictureReplay(const PictureReplay &followed, qreal ratio);

    // A run over `run` is about to start on the live surface.
    void Start(const ValueSet &run);
    // The live surface shows pause `pause` (from 1) of the run now.
    void PauseOnView(qint32 pause);

    // The picture at pause `pause` (from 1) of the run; any number beyond
    // the last pause gives the picture at the end of the run.
    TCanvas &DrawUntil(qint32 pause);

    qreal Ratio() const { return scratch.Ratio(); }
    // Every picture from now on at `ratio` (see TCanvas::UsableRatio).
    void SetRatio(qreal ratio);
    // The live surface at this replay's ratio, drawn again as it stands at
    // pause `pause` (0: before the run's first pause) with the painter's
    // memory, so the worker draws on from there. The worker waits.
    void RedrawLive(qint32 pause);

    // The bytes held for pictures: the keyframes and the scratch canvas.
    qint64 MemoryBytes() const;

    // Told at every pause a replay passes; tests place a close there.
    using Probe = std::function<void()>;
    void SetProbe(Probe newProbe) { probe = std::move(newProbe); }

private:
    void ShowStep(const WalkStep &step) override;
    void ShowCallPanel(qint32 X, qint32 Y, qint32 W, qint32 H, qint32 GrenzeL, qint32 GrenzeR,
                       const QString &caption) override;
    void Pause(const CallState &call) override;
    void DrawValues(const CallState &call) override;
    void DrawPivot(const CallState &call) override;
    void DrawMarkers(const CallState &call) override;

    // What the walk draws now is not yet on the scratch canvas.
    bool Missing() const { return passed >= drawnUntil; }
    bool AtLiveRatio() const { return scratch.Ratio() == liveSurface.Ratio(); }
    // The first keyframe of the current run at the scratch canvas's ratio,
    // drawn from the origin through every earlier run.
    void RedrawStart();
    // The scratch canvas on from what it shows to the end of the run on it.
    void DrawToEnd();

    TCanvas &liveSurface;
    CallPanelPainter &livePainter;
    TCanvas scratch;
    CallPanelPainter painter;
    ValueSet run;
    // The live surface before the first run, and the runs on it before this one.
    std::optional<Keyframe> origin;
    QList<ValueSet> earlier;
    // Keyframe i shows pause i * kKeyframeSpacing; the first, the run's start.
    QList<Keyframe> keyframes;
    // The pause the scratch canvas shows.
    qint32 drawnUntil = 0;
    // The scratch canvas shows the end of the run.
    bool drawnToEnd = false;
    // During a replay: the pause to stop at, and the pauses passed so far.
    qint32 target = 0;
    qint32 passed = 0;
    // The walk is of the current run, whose keyframes it may keep.
    bool keeping = false;
    Probe probe;
};
