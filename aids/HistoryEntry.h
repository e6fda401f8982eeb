#pragma once

#include "CallState.h"

#include <QString>

// One moment of a run as the learner saw it: a pause, or the end of the run.
struct HistoryEntry
{
    // The listing line that was selected and the explanation that was shown.
    qint32 Line = -1;
    QString Text;
    // The call the pause belongs to, as the call held it then. At the end of
    // the run no call is under way and this is left empty.
    CallState Call;
    bool RunEnd = false;

    friend bool operator==(const HistoryEntry &, const HistoryEntry &) = default;
};
