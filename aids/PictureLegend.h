#pragma once

#include "TFeld.h"

#include <QFont>
#include <QImage>

// The legend of the picture in the help: a real moment of a sample run,
// drawn by the program's own painter as the main window draws it, so that
// what the help names is exactly what the learner sees. It shows the first
// call with its title bar, values, positions, pivot label and final markers,
// and below it, one level down, the call it makes on its left part, in the
// middle of its own scans.
namespace PictureLegend {

// Six values whose first call calls both its parts.
ValueSet SampleRun();

// The pause of the sample run the legend shows (from 1): the first at which
// a call one level down has set its scan positions.
qint32 SamplePause();

// The picture at that pause, with the listing's font, drawn at `ratio`.
/* 1 <= ratio */
QImage Of(const QFont &listingFont, qreal ratio);

} // namespace PictureLegend
