#pragma once

#include "CallState.h"

#include <QList>
#include <QString>

// One pause of a run as the walk reaches it: the listing line and the
// explanation on view, and the call the pause belongs to.
struct WalkPause
{
    qint32 Line = -1;
    QString Text;
    CallState Call;
};

// Every pause of a run, known before the run gets there: the real walk over
// the same values, run without a window and without drawing (microseconds).
namespace RunLookAhead {

/* 1 <= run.AnzWerte <= 10 */
QList<WalkPause> Of(const ValueSet &run);

} // namespace RunLookAhead
