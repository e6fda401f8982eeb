#pragma once

#include "TFeld.h"

#include <QFont>
#include <QImage>

// The legend of the picture in the help: two real moments of a sample run,
// drawn by the program's own painter as the main window draws them, so that
// what the help names is exactly what the learner sees. Above, the first
// call in the middle of its partition: its title bar, values, positions,
// pivot label and the markers of both parts. Below, a later moment with the
// call it makes on its left part one level down, in the middle of its own
// scans. Each is a band of the whole picture, from its top edge down.
namespace PictureLegend {

// The rows, at ratio 1, of the first moment's band, the gap below it and the
// second moment's band: one level and its marker row, then two.
constexpr int kFirstBandHeight = 80;
constexpr int kGap = 8;
constexpr int kSecondBandHeight = 145;

// Six values whose first call calls both its parts.
ValueSet SampleRun();

// The pauses of the sample run the legend shows (from 1): the first at which
// the first call has both parts begun and its scans have not met, and the
// first at which a call one level down has set its scan positions.
qint32 ScanPause();
qint32 NestedPause();

// The two bands, with the listing's font, drawn at `ratio`.
/* 1 <= ratio */
QImage Of(const QFont &listingFont, qreal ratio);

} // namespace PictureLegend
