#pragma once

#include "TFeld.h"

#include <QFont>
#include <QImage>

// The picture at the end of a run, as the learner saw it on the surface:
// drawn again by PictureReplay onto a scratch surface cleared as the main
// window clears its own, with the listing's font, in the colours that stay
// readable on paper (ReadableColours).
namespace EndPicture {

// The picture of a run's end for a device that shows each of its pixels as
// `ratio` device pixels, drawn at that ratio: 791 ratio pixels wide and as
// high as the run's surface (see RunSurface) times the ratio, each line and
// glyph as fine as the device shows it.
/* 1 <= run.AnzWerte <= 10; 1 <= ratio */
QImage For(const ValueSet &run, const QFont &listingFont, qreal ratio);

} // namespace EndPicture
