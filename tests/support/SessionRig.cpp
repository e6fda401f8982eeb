/*
 * Drives a run session without a window. The members are built in the order canvas, painter,
 * session, as each takes the ones before it. WalkTo and RunToEnd repeat GoOnAndWait, giving up
 * after 500 go-ons or a timed-out wait.
 */
#include "SessionRig.h"

#include "CallGeometry.h"
#include "ListingFont.h"
#include "ServeUntil.h"
#include "TestSeam.h"

namespace {
// More than any run of ten values takes.
constexpr int kMaxGoOnsPerRun = 500;
} // namespace

SessionRig::SessionRig()
    : canvas(QSize(CallGeometry::kSurfaceWidth, CallGeometry::kSurfaceHeight))
    , painter(canvas)
    , session(canvas, painter)
{
    painter.ClearDrawing(ListingFont());
    session.CreateWorker();
}

SessionRig::~SessionRig()
{
    session.Close();
}

void SessionRig::Confirm(const ValueSet &run, bool automatic, int intervalMs)
{
    session.EditSettings(run);
    session.Configure();
    TestSeam::SetPacing(session, automatic, intervalMs);
}

bool SessionRig::GoOnAndWait()
{
    session.GoOn();
    return ServeUntil([this] { return session.State().Current != RunSession::Phase::Walking; });
}

bool SessionRig::WalkTo(qint32 index)
{
    for (int goOn = 0; goOn < kMaxGoOnsPerRun; ++goOn) {
        // The size is checked before the phase, so an entry already recorded counts even in a
        // finished run; index 0 needs one entry.
        if (session.History().Size() > index)
            return true;
        if (session.State().Current == RunSession::Phase::Finished || !GoOnAndWait())
            return false;
    }
    return false;
}

bool SessionRig::RunToEnd()
{
    for (int goOn = 0; goOn < kMaxGoOnsPerRun; ++goOn) {
        if (!GoOnAndWait())
            return false;
        if (session.State().Current == RunSession::Phase::Finished)
            return true;
    }
    return false;
}
