#include "QuickSortWalk.h"

#include "CallGeometry.h"
#include "IWalkDrawing.h"
#include "IWalkPacing.h"
#include "PanelCaption.h"
#include "RunSurface.h"

#include <utility>

TFeld QuickSortWalk::Run(IWalkPacing &pacing, IWalkDrawing &drawing, const TFeld &values,
                         qint32 anzWerte)
{
    pacing.ShowStep({StepKind::FirstCall});
    QuickSortWalk walk(pacing, drawing, anzWerte);
    // The run's one array: the values are copied once, here, and the caller's
    // stay as they are for the next run.
    TFeld F = values;
    // Every panel reaches down to the surface's bottom, which lies below the
    // deepest call's panel.
    walk.QuickSort(F, 1, anzWerte, 0, 0, CallGeometry::kSurfaceWidth,
                   RunSurface::Height({values, anzWerte}));
    pacing.ShowStep({StepKind::RunEnds});
    return F;
}

QuickSortWalk::QuickSortWalk(IWalkPacing &pacing, IWalkDrawing &drawing, qint32 anzWerte)
    : pacing(pacing)
    , drawing(drawing)
    , anzWerte(anzWerte)
{
    Q_ASSERT(anzWerte >= 1 && anzWerte <= TFeld::kCapacity);
}

void QuickSortWalk::Vertausche(qint32 &a, qint32 &b)
{
    std::swap(a, b);
}

void QuickSortWalk::QuickSort(TFeld &F, qint32 GrenzeL, qint32 GrenzeR, qint32 X, qint32 Y,
                              qint32 W, qint32 H)
{
    ActiveCall call{F, {}};
    call.state.GrenzeL = GrenzeL;
    call.state.GrenzeR = GrenzeR;
    call.state.X = X;
    call.state.Y = Y;
    call.state.W = W;
    call.state.H = H;
    call.state.AnzWerte = anzWerte;
    // Each nested call's panel lies one level below its caller's.
    call.state.Ebene = Y / CallGeometry::kLevelHeight + 1;

    // The first pause keeps the announcement that led into this call on view.
    pacing.ShowCallPanel(X, Y, W, H, GrenzeL, GrenzeR, PanelCaption(GrenzeL, GrenzeR));
    drawing.DrawValues(call.Shown());
    pacing.Pause(call.Shown());

    Partition(call);
    CallParts(call);
}

void QuickSortWalk::Partition(ActiveCall &call)
{
    CallState &state = call.state;
    const qint32 m = (state.GrenzeL + state.GrenzeR) / 2;
    state.Pivot = call.Element(m);
    state.HasPivot = true;
    drawing.DrawPivot(call.Shown());
    Step({StepKind::PivotChosen, m, state.Pivot}, call);

    state.PosL = state.GrenzeL;
    state.PosR = state.GrenzeR;
    state.HasScans = true;
    MarkerStep({StepKind::ScansBegin}, call);

    do {
        Step({StepKind::LoopBegins}, call);

        Step({StepKind::LeftScanBegins}, call);
        while (call.Element(state.PosL) < state.Pivot) {
            Step({StepKind::BelongsLeft}, call);
            ++state.PosL;
            MarkerStep({StepKind::LeftGrown}, call);
        }
        MarkerStep({StepKind::LeftScanEnds}, call);

        Step({StepKind::RightScanBegins}, call);
        while (call.Element(state.PosR) > state.Pivot) {
            Step({StepKind::BelongsRight}, call);
            --state.PosR;
            MarkerStep({StepKind::RightGrown}, call);
        }
        MarkerStep({StepKind::RightScanEnds}, call);

        if (state.PosL <= state.PosR) {
            Vertausche(call.Element(state.PosL), call.Element(state.PosR));
            pacing.ShowStep({StepKind::Exchanged});
            drawing.DrawValues(call.Shown());
            pacing.Pause(call.Shown());

            ++state.PosL;
            --state.PosR;
            MarkerStep({StepKind::BothGrown}, call);
        }
    } while (state.PosL < state.PosR);

    Step({StepKind::LoopEnds}, call);
}

// The right part is decided only after the left call has returned. Both
// nested calls work on the run's array: where the loop ended with
// PosL = PosR, the right call finds that position as the left call left it.
void QuickSortWalk::CallParts(ActiveCall &call)
{
    const CallState &state = call.state;
    const qint32 nestedY = state.Y + CallGeometry::kLevelHeight;

    if (state.GrenzeL < state.PosR) {
        pacing.ShowStep({StepKind::LeftCallFollows, state.GrenzeL, state.PosR});
        QuickSort(call.F, state.GrenzeL, state.PosR, state.X, nestedY, state.W, state.H);
    } else {
        pacing.ShowStep({StepKind::LeftSorted});
    }

    if (state.PosL < state.GrenzeR) {
        pacing.ShowStep({StepKind::RightCallFollows, state.PosL, state.GrenzeR});
        QuickSort(call.F, state.PosL, state.GrenzeR, state.X, nestedY, state.W, state.H);
    } else {
        pacing.ShowStep({StepKind::RightSorted});
    }
}

void QuickSortWalk::Step(const WalkStep &step, ActiveCall &call)
{
    pacing.ShowStep(step);
    pacing.Pause(call.Shown());
}

void QuickSortWalk::MarkerStep(const WalkStep &step, ActiveCall &call)
{
    pacing.ShowStep(step);
    drawing.DrawMarkers(call.Shown());
    pacing.Pause(call.Shown());
}

const CallState &QuickSortWalk::ActiveCall::Shown()
{
    state.F = F;
    return state;
}

// The scans and the exchange never leave the call's part; a position outside
// it would be a fault of the walk, not of the values.
qint32 &QuickSortWalk::ActiveCall::Element(qint32 pos)
{
    Q_ASSERT_X(pos >= state.GrenzeL && pos <= state.GrenzeR, "QuickSortWalk",
               "position outside the call's part");
    return F[pos];
}
