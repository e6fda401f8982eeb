#include "PictureLegend.h"

#include "CallGeometry.h"
#include "CallPanelPainter.h"
#include "PictureReplay.h"
#include "RunLookAhead.h"
#include "TCanvas.h"

namespace {
// The first call's level; the legend's nested call lies one below it.
constexpr qint32 kNestedLevel = 2;
} // namespace

namespace PictureLegend {

ValueSet SampleRun()
{
    ValueSet run;
    run.AnzWerte = 6;
    qint32 position = 1;
    for (const qint32 value : {5, 2, 6, 7, 1, 9})
        run.Werte[position++] = value;
    return run;
}

qint32 SamplePause()
{
    const QList<WalkPause> pauses = RunLookAhead::Of(SampleRun());
    for (qint32 index = 0; index < pauses.size(); ++index) {
        const CallState &call = pauses.at(index).Call;
        if (call.Ebene == kNestedLevel && call.HasScans)
            return index + 1;
    }
    return static_cast<qint32>(pauses.size());
}

QImage Of(const QFont &listingFont, qreal ratio)
{
    TCanvas surface(QSize(CallGeometry::kSurfaceWidth, CallGeometry::kSurfaceHeight));
    // Set while the surface is one colour, so nothing is drawn twice.
    surface.SetRatio(ratio);
    CallPanelPainter painter(surface);
    painter.ClearDrawing(listingFont);
    PictureReplay replay(surface, painter);
    replay.Start(SampleRun());
    return replay.DrawUntil(SamplePause()).Image().copy();
}

} // namespace PictureLegend
