#include "QuickSortWalk.h"

#include "CallGeometry.h"
#include "IWalkDrawing.h"
#include "IWalkPacing.h"
#include "WalkTexts.h"

#include <utility>

void QuickSortWalk::Run(IWalkPacing &pacing, IWalkDrawing &drawing, const TFeld &values,
                        qint32 anzWerte)
{
    pacing.ShowStep({StepKind::FirstCall});
    QuickSortWalk walk(pacing, drawing, anzWerte);
    walk.QuickSort(values, 1, anzWerte, 0, 0, CallGeometry::kSurfaceWidth,
                   CallGeometry::kSurfaceHeight);
    pacing.ShowStep({StepKind::RunEnds});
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

void QuickSortWalk::QuickSort(const TFeld &F, qint32 GrenzeL, qint32 GrenzeR, qint32 X, qint32 Y,
                              qint32 W, qint32 H)
{
    CallState call;
    call.F = F;
    call.GrenzeL = GrenzeL;
    call.GrenzeR = GrenzeR;
    call.X = X;
    call.Y = Y;
    call.W = W;
    call.H = H;
    call.AnzWerte = anzWerte;
    // Each nested call's panel lies one level below its caller's.
    call.Ebene = Y / CallGeometry::kLevelHeight + 1;

    // The first pause keeps the announcement that led into this call on view.
    pacing.ShowCallPanel(X, Y, W, H, GrenzeL, GrenzeR, WalkTexts::PanelCaption(GrenzeL, GrenzeR));
    drawing.DrawValues(call);
    pacing.Pause(call);

    Partition(call);
    CallParts(call);
}

void QuickSortWalk::Partition(CallState &call)
{
    const qint32 m = (call.GrenzeL + call.GrenzeR) / 2;
    call.Pivot = Element(call, m);
    call.HasPivot = true;
    drawing.DrawPivot(call);
    Step({StepKind::PivotChosen, m, call.Pivot}, call);

    call.PosL = call.GrenzeL;
    call.PosR = call.GrenzeR;
    call.HasScans = true;
    MarkerStep({StepKind::ScansBegin}, call);

    do {
        Step({StepKind::LoopBegins}, call);

        Step({StepKind::LeftScanBegins}, call);
        while (Element(call, call.PosL) < call.Pivot) {
            Step({StepKind::BelongsLeft}, call);
            ++call.PosL;
            MarkerStep({StepKind::LeftGrown}, call);
        }
        MarkerStep({StepKind::LeftScanEnds}, call);

        Step({StepKind::RightScanBegins}, call);
        while (Element(call, call.PosR) > call.Pivot) {
            Step({StepKind::BelongsRight}, call);
            --call.PosR;
            MarkerStep({StepKind::RightGrown}, call);
        }
        MarkerStep({StepKind::RightScanEnds}, call);

        if (call.PosL <= call.PosR) {
            Vertausche(Element(call, call.PosL), Element(call, call.PosR));
            pacing.ShowStep({StepKind::Exchanged});
            drawing.DrawValues(call);
            pacing.Pause(call);

            ++call.PosL;
            --call.PosR;
            MarkerStep({StepKind::BothGrown}, call);
        }
    } while (call.PosL < call.PosR);

    Step({StepKind::LoopEnds}, call);
}

// The right part is decided only after the left call has returned, and both
// nested calls start from this call's copy as its last exchange left it.
void QuickSortWalk::CallParts(const CallState &call)
{
    const qint32 nestedY = call.Y + CallGeometry::kLevelHeight;

    if (call.GrenzeL < call.PosR) {
        pacing.ShowStep({StepKind::LeftCallFollows, call.GrenzeL, call.PosR});
        QuickSort(call.F, call.GrenzeL, call.PosR, call.X, nestedY, call.W, call.H);
    } else {
        pacing.ShowStep({StepKind::LeftSorted});
    }

    if (call.PosL < call.GrenzeR) {
        pacing.ShowStep({StepKind::RightCallFollows, call.PosL, call.GrenzeR});
        QuickSort(call.F, call.PosL, call.GrenzeR, call.X, nestedY, call.W, call.H);
    } else {
        pacing.ShowStep({StepKind::RightSorted});
    }
}

void QuickSortWalk::Step(const WalkStep &step, const CallState &call)
{
    pacing.ShowStep(step);
    pacing.Pause(call);
}

void QuickSortWalk::MarkerStep(const WalkStep &step, const CallState &call)
{
    pacing.ShowStep(step);
    drawing.DrawMarkers(call);
    pacing.Pause(call);
}

// The scans and the exchange never leave the call's part; a position outside
// it would be a fault of the walk, not of the values.
qint32 &QuickSortWalk::Element(CallState &call, qint32 pos)
{
    Q_ASSERT_X(pos >= call.GrenzeL && pos <= call.GrenzeR, "QuickSortWalk",
               "position outside the call's part");
    return call.F[pos];
}
