#include "QuickSortWalk.h"

#include "CallGeometry.h"
#include "IWalkDrawing.h"
#include "IWalkPacing.h"
#include "WalkTexts.h"

#include <utility>

using namespace WalkTexts;

void QuickSortWalk::Run(IWalkPacing &pacing, IWalkDrawing &drawing, const TFeld &values,
                        qint32 anzWerte)
{
    pacing.ShowStep(Line::ProcedureHead, FirstCall);
    QuickSortWalk walk(pacing, drawing, anzWerte);
    walk.QuickSort(values, 1, anzWerte, 0, 0, CallGeometry::kSurfaceWidth,
                   CallGeometry::kSurfaceHeight);
    pacing.ShowStep(Line::End, Sorted);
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
    pacing.ShowCallPanel(X, Y, W, H, GrenzeL, GrenzeR, PanelCaption(GrenzeL, GrenzeR));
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
    Step(Line::ChoosePivot, PivotChosen(m, call.Pivot), call);

    call.PosL = call.GrenzeL;
    call.PosR = call.GrenzeR;
    call.HasScans = true;
    MarkerStep(Line::StartScans, ScansBegin, call);

    do {
        Step(Line::Repeat, LoopBegins, call);

        Step(Line::LeftScan, LeftScanBegins, call);
        while (Element(call, call.PosL) < call.Pivot) {
            Step(Line::LeftScan, BelongsLeft, call);
            ++call.PosL;
            MarkerStep(Line::LeftScan, LeftGrown, call);
        }
        MarkerStep(Line::LeftScan, BelongsOther, call);

        Step(Line::RightScan, RightScanBegins, call);
        while (Element(call, call.PosR) > call.Pivot) {
            Step(Line::RightScan, BelongsRight, call);
            --call.PosR;
            MarkerStep(Line::RightScan, RightGrown, call);
        }
        MarkerStep(Line::RightScan, BelongsOther, call);

        if (call.PosL <= call.PosR) {
            Vertausche(Element(call, call.PosL), Element(call, call.PosR));
            pacing.ShowStep(Line::Exchange, Exchanged);
            drawing.DrawValues(call);
            pacing.Pause(call);

            ++call.PosL;
            --call.PosR;
            MarkerStep(Line::MoveBoth, BothGrown, call);
        }
    } while (call.PosL < call.PosR);

    Step(Line::Until, LoopEnds, call);
}

// The right part is decided only after the left call has returned, and both
// nested calls start from this call's copy as its last exchange left it.
void QuickSortWalk::CallParts(const CallState &call)
{
    const qint32 nestedY = call.Y + CallGeometry::kLevelHeight;

    if (call.GrenzeL < call.PosR) {
        pacing.ShowStep(Line::LeftCall, LeftCallFollows(call.GrenzeL, call.PosR));
        QuickSort(call.F, call.GrenzeL, call.PosR, call.X, nestedY, call.W, call.H);
    } else {
        pacing.ShowStep(Line::LeftCall, LeftSorted);
    }

    if (call.PosL < call.GrenzeR) {
        pacing.ShowStep(Line::RightCall, RightCallFollows(call.PosL, call.GrenzeR));
        QuickSort(call.F, call.PosL, call.GrenzeR, call.X, nestedY, call.W, call.H);
    } else {
        pacing.ShowStep(Line::RightCall, RightSorted);
    }
}

void QuickSortWalk::Step(qint32 line, const QString &text, const CallState &call)
{
    pacing.ShowStep(line, text);
    pacing.Pause(call);
}

void QuickSortWalk::MarkerStep(qint32 line, const QString &text, const CallState &call)
{
    pacing.ShowStep(line, text);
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
