#include "EndPicture.h"

#include "CallGeometry.h"
#include "CallPanelPainter.h"
#include "PictureReplay.h"
#include "TCanvas.h"

#include <limits>

namespace EndPicture {

QImage For(const ValueSet &run, const QFont &listingFont, qreal ratio)
{
    Q_UNUSED(ratio);
    TCanvas surface(QSize(CallGeometry::kSurfaceWidth, CallGeometry::kSurfaceHeight));
    CallPanelPainter painter(surface);
    painter.ClearDrawing(listingFont);
    PictureReplay replay(surface, painter);
    replay.Start(run);
    // Any number beyond the run's last pause gives the picture at its end.
    return replay.DrawUntil(std::numeric_limits<qint32>::max()).Image().copy();
}

} // namespace EndPicture
