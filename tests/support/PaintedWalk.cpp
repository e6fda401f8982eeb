/*
 * Drives the walk on the calling thread and paints as it goes. The walk calls back with steps,
 * panels and pauses, which are gathered in `now`; at each pause the stop rule, if there is one,
 * judges that moment. A match throws Stopped through the walk back to Walk, which leaves the
 * canvas as painted so far.
 */
#include "PaintedWalk.h"

#include "CallGeometry.h"
#include "ListingFont.h"
#include "QuickSortWalk.h"
#include "RunSurface.h"

namespace {
// Thrown at the chosen pause; unwinds the walk as closing the worker does.
struct Stopped
{
};
} // namespace

PaintedWalk::StopRule PaintedWalk::AtPause(int pause)
{
    return [pause](const Moment &now) { return now.pause == pause; };
}

PaintedWalk::StopRule PaintedWalk::AtStep(const WalkStep &step, int occurrence)
{
    // The count lives in the rule and grows only at pauses showing `step`: with occurrence 2, the
    // first match makes it 1 and the walk goes on, the second stops it.
    return [step, seen = 0, occurrence](const Moment &now) mutable {
        return now.step == step && ++seen == occurrence;
    };
}

PaintedWalk::StopRule PaintedWalk::AtPanel(const QString &caption)
{
    return [caption](const Moment &now) { return now.panelNew && now.panel == caption; };
}

PaintedWalk::PaintedWalk()
    : canvas(QSize(CallGeometry::kSurfaceWidth, CallGeometry::kSurfaceHeight))
    , painter(canvas)
{
    painter.ClearDrawing(ListingFont());
}

bool PaintedWalk::Walk(const TFeld &values, qint32 count, StopRule rule)
{
    anzWerte = count;
    stop = std::move(rule);
    now = Moment{};
    // As the program's surface does at a run's start.
    painter.FitSurface(RunSurface::Height({values, count}));
    try {
        QuickSortWalk::Run(*this, painter, values, anzWerte);
    } catch (const Stopped &) {
        return true;
    }
    return false;
}

void PaintedWalk::ShowStep(const WalkStep &step)
{
    now.step = step;
}

void PaintedWalk::ShowCallPanel(qint32 X, qint32 Y, qint32, qint32 H, qint32 GrenzeL,
                                qint32 GrenzeR, const QString &caption)
{
    painter.DoDrawCallPanel(PanelFrame::Of(X, Y, H, anzWerte, GrenzeL, GrenzeR, caption));
    now.panel = caption;
    now.panelNew = true;
}

void PaintedWalk::Pause(const CallState &)
{
    ++now.pause;
    // Asked before panelNew is cleared, or AtPanel would never match.
    const bool stopHere = stop && stop(now);
    now.panelNew = false;
    if (stopHere)
        throw Stopped{};
}
