/*
 * Walks a copy of a run's values with a recorder that never waits or draws, and turns the lowest
 * panel top into the surface height.
 */
#include "RunSurface.h"

#include "IWalkDrawing.h"
#include "IWalkPacing.h"
#include "QuickSortWalk.h"

#include <algorithm>

namespace {

// Keeps the lowest panel's top edge and draws nothing.
class DepthRecorder : public IWalkPacing, public IWalkDrawing
{
public:
    qint32 lowestY = 0;

private:
    void ShowStep(const WalkStep &) override { }
    void ShowCallPanel(qint32, qint32 Y, qint32, qint32, qint32, qint32, const QString &) override
    {
        lowestY = std::max(lowestY, Y);
    }
    void Pause(const CallState &) override { }
    void DrawValues(const CallState &) override { }
    void DrawPivot(const CallState &) override { }
    void DrawMarkers(const CallState &) override { }
};

// The text rows of a panel are one character cell high.
constexpr qint32 kTextRowHeight = 15;

} // namespace

namespace RunSurface {

qint32 DeepestDepth(const ValueSet &run)
{
    DepthRecorder recorder;
    QuickSortWalk walk(recorder, recorder, run.AnzWerte);
    TFeld F = run.Werte;
    // Not QuickSortWalk::Run, which asks for Height and so would recurse without end; the height
    // passed here reaches only the recorder, which ignores it.
    walk.QuickSort(F, 1, run.AnzWerte, 0, 0, CallGeometry::kSurfaceWidth,
                   CallGeometry::kSurfaceHeight);
    // Top edges start at 0 and grow by kLevelHeight per nesting, so the division is exact.
    return recorder.lowestY / CallGeometry::kLevelHeight;
}

qint32 Height(const ValueSet &run)
{
    return HeightForDepth(DeepestDepth(run));
}

Rows PanelRows(qint32 Y)
{
    return Rows{Y, Y + CallGeometry::Panel::kMarkerRow + kTextRowHeight};
}

} // namespace RunSurface
