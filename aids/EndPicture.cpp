#include "EndPicture.h"

#include "CallGeometry.h"
#include "CallPanelPainter.h"
#include "PictureReplay.h"
#include "ReadableColours.h"
#include "TCanvas.h"

#include <limits>

namespace EndPicture {

QImage For(const ValueSet &run, const QFont &listingFont, qreal ratio)
{
    TCanvas surface(QSize(CallGeometry::kSurfaceWidth, CallGeometry::kSurfaceHeight));
    // Set while the surface is one colour, so nothing is drawn twice: the
    // replay draws at the surface's ratio.
    surface.SetRatio(ratio);
    CallPanelPainter painter(surface);
    painter.ClearDrawing(listingFont);
    PictureReplay replay(surface, painter);
    replay.Start(run);
    // Any number beyond the run's last pause gives the picture at its end.
    QImage picture = replay.DrawUntil(std::numeric_limits<qint32>::max()).Image().copy();
    ReadableColours::Apply(picture);
    return picture;
}

} // namespace EndPicture
