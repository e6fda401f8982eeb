#pragma once

#include "CallState.h"
#include "WalkPause.h"

#include <QString>

// What the picture shows, told in words for a screen reader: the call a
// pause belongs to, with its bounds, depth and values, and its pivot and scan
// positions once the call has them.
namespace PictureDescription {

// Aufruf QuickSort(2,3), Ebene 2: F[2] = 3, F[3] = 2. Pivotelement = 3. PosL = 2, PosR = 3.
QString OfCall(const CallState &call);

// At the end of a run, once the first call has returned.
QString RunFinished();

// What the picture of a pause, or of the end of a run, shows.
QString Of(const WalkPause &entry);

} // namespace PictureDescription
