#pragma once

#include "RunOverview.h"

// Where a call of a run stands at an entry: not yet begun, under way, or
// returned. The call tree tells it for the entry on view, so that a learner
// looking back sees the calls as they stood then.
namespace CallProgress {

enum class State {
    Later, // begun only after the entry
    Running, // begun at or before the entry, not yet returned there
    Done, // returned by the entry
};

/* 0 <= entry */
State At(const RunCall &call, qint32 entry);

} // namespace CallProgress
