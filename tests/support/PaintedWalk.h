#pragma once

#include "CallPanelPainter.h"
#include "IWalkPacing.h"
#include "TCanvas.h"
#include "TFeld.h"

#include <QString>

#include <functional>

// Runs the real walk onto the real painter on one thread, without waiting:
// a call's panel goes straight to DoDrawCallPanel with the geometry the
// worker hands over. A walk can be stopped at a chosen pause, leaving the
// surface as the learner sees it there.
class PaintedWalk : public IWalkPacing
{
public:
    // What is on view at a pause.
    struct Moment
    {
        int pause = 0; // counts from 1 in each run
        WalkStep step; // the step on view
        QString panel; // the caption of the latest panel
        bool panelNew = false; // that panel was drawn since the pause before
    };
    using StopRule = std::function<bool(const Moment &)>;

    // The pause-th pause of the run (from 1).
    static StopRule AtPause(int pause);
    // The occurrence-th pause (from 1) of the run at which `step` is on view.
    static StopRule AtStep(const WalkStep &step, int occurrence);
    // The first pause of the call whose panel has this caption.
    static StopRule AtPanel(const QString &caption);

    // A surface cleared as the main window clears it, with the listing's font.
    PaintedWalk();

    // Walks one run of the values, from the announcement of the first call
    // to the end; true when it was stopped at a pause, false when it ran out.
    bool Walk(const TFeld &values, qint32 anzWerte, StopRule stop = {});

    const QImage &Image() const { return canvas.Image(); }

    TCanvas canvas;
    CallPanelPainter painter;

private:
    void ShowStep(const WalkStep &step) override;
    void ShowCallPanel(qint32 X, qint32 Y, qint32 W, qint32 H, qint32 GrenzeL, qint32 GrenzeR,
                       const QString &caption) override;
    void Pause(const CallState &call) override;

    qint32 anzWerte = 0;
    Moment now;
    StopRule stop;
};
