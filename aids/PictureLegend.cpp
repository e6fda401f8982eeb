/*
 * Builds the legend image by replaying a fixed run of six values and cutting a band off the top of
 * two of its pictures. The moments are found by searching the run's look-ahead for a matching call
 * state, and their numbers go to a single PictureReplay. That replay draws both moments on the
 * same canvas, so the first band has to be copied out before the second is drawn.
 */
#include "PictureLegend.h"

#include "CallGeometry.h"
#include "CallPanelPainter.h"
#include "PictureReplay.h"
#include "RunLookAhead.h"
#include "SystemColors.h"
#include "TCanvas.h"

#include <QPainter>

#include <cmath>
#include <functional>

namespace {

// The first call's level; the legend's nested call lies one below it.
constexpr qint32 kFirstLevel = 1;
constexpr qint32 kNestedLevel = 2;

// The look-ahead list counts from 0 and the replay's pauses from 1, so a match at index 4 is
// returned as 5.
qint32 FirstPauseWhere(const std::function<bool(const CallState &)> &shows)
{
    const QList<WalkPause> pauses = RunLookAhead::Of(PictureLegend::SampleRun());
    for (qint32 index = 0; index < pauses.size(); ++index) {
        if (shows(pauses.at(index).Call))
            return index + 1;
    }
    // Without a match the last pause stands in.
    return static_cast<qint32>(pauses.size());
}

int Scaled(int logical, qreal ratio)
{
    // Rounds to the nearest device pixel, so 145 rows at ratio 1.5 (217.5) become 218.
    return static_cast<int>(std::lround(logical * ratio));
}

} // namespace

namespace PictureLegend {

ValueSet SampleRun()
{
    ValueSet run;
    run.AnzWerte = 6;
    // Positions count from 1, as the walk's bounds do.
    qint32 position = 1;
    for (const qint32 value : {5, 2, 6, 7, 1, 9})
        run.Werte[position++] = value;
    return run;
}

qint32 ScanPause()
{
    // The strict comparisons with the bounds need both scans to have moved inwards by at least one
    // position.
    return FirstPauseWhere([](const CallState &call) {
        return call.Ebene == kFirstLevel && call.HasScans && call.PosL > call.GrenzeL
            && call.PosR < call.GrenzeR && call.PosL < call.PosR;
    });
}

qint32 NestedPause()
{
    return FirstPauseWhere(
        [](const CallState &call) { return call.Ebene == kNestedLevel && call.HasScans; });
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

    const int width = Scaled(CallGeometry::kSurfaceWidth, ratio);
    QImage first
        = replay.DrawUntil(ScanPause()).Image().copy(0, 0, width, Scaled(kFirstBandHeight, ratio));
    QImage second = replay.DrawUntil(NestedPause())
                        .Image()
                        .copy(0, 0, width, Scaled(kSecondBandHeight, ratio));
    // Drawn pixel for pixel, whatever ratio the bands are marked with.
    first.setDevicePixelRatio(1);
    second.setDevicePixelRatio(1);
    // At ratio 1 this is 80 + 8 + 145 = 233 rows, with the second band starting at row 88.
    QImage legend(width, Scaled(kFirstBandHeight + kGap + kSecondBandHeight, ratio),
                  QImage::Format_RGB32);
    // A new QImage has undefined contents, and the bands leave the gap uncovered.
    legend.fill(SystemColors::ColorTable::Current()[SystemColors::clBtnFace]);
    QPainter bands(&legend);
    bands.drawImage(0, 0, first);
    bands.drawImage(0, Scaled(kFirstBandHeight + kGap, ratio), second);
    return legend;
}

} // namespace PictureLegend
