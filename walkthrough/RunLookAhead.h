#pragma once

#include "WalkPause.h"

#include <QList>

// Every pause of a run, known before the run gets there: the real walk over
// the same values, run without a window and without drawing (microseconds).
// Its size is the one count of a run's pauses.
namespace RunLookAhead {

/* 1 <= run.AnzWerte <= 10 */
QList<WalkPause> Of(const ValueSet &run);

} // namespace RunLookAhead
