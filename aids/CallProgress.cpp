/*
 * Places an entry against a call's span: with FirstEntry 3 and ReturnedAt 7, entry 2 is Later, 6
 * is Running and 7 is Done.
 */
#include "CallProgress.h"

namespace CallProgress {

State At(const RunCall &call, qint32 entry)
{
    if (entry < call.FirstEntry)
        return State::Later;
    return call.ReturnedAt <= entry ? State::Done : State::Running;
}

} // namespace CallProgress
