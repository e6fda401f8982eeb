#include "TQuicksort.h"

#include "IWalkListener.h"
#include "QuickSortWalk.h"

#include <QCoreApplication>
#include <QEvent>

#include <limits>

namespace {
// Thrown inside the walk once the gate is closed; it unwinds the recursion
// and is caught only at the top of the thread.
struct WalkCancelled
{
};

// Asks the UI thread to serve the hand-over the worker is waiting for.
QEvent::Type HandOverEventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// The hand-over event is posted at the lowest priority: the UI thread serves
// it after the events already waiting (a repaint, a click), in the same pass.
constexpr int kHandOverPriority = std::numeric_limits<int>::min();

void PostToUiThread(QObject *receiver, QEvent *event, int priority)
{
    QCoreApplication::postEvent(receiver, event, priority);
}
} // namespace

TQuicksort::TQuicksort(IWalkListener &listener, ICallDrawing &drawing, QObject *parent)
    : QThread(parent)
    , listener(listener)
    , drawing(drawing)
{
    setObjectName(QStringLiteral("TQuicksort"));
    start();
}

TQuicksort::~TQuicksort()
{
    Close();
}

// The values are written before the gate is asked, and the gate refuses
// while a run is under way, so the worker never reads them while they change.
bool TQuicksort::StartRun(const ValueSet &next)
{
    if (gate.state() != StepGate::State::Idle)
        return false;
    walked = next;
    return gate.RequestStart();
}

void TQuicksort::ResumeStep()
{
    gate.GoOn();
}

void TQuicksort::Close()
{
    gate.Close();
    gate.WaitForWorkerEnd();
    wait();
}

void TQuicksort::SetProbe(HandshakeProbe newProbe)
{
    Q_ASSERT(gate.state() == StepGate::State::Idle);
    probe = std::move(newProbe);
}

StepGate::State TQuicksort::GateState() const
{
    return gate.state();
}

void TQuicksort::run()
{
    try {
        while (gate.WaitForStart()) {
            Execute();
            Probe(HandshakePoint::RunFinished);
        }
    } catch (const WalkCancelled &) {
    }
    gate.WorkerEnded();
}

void TQuicksort::Execute()
{
    QuickSortWalk::Run(*this, *this, walked.Werte, walked.AnzWerte);
    Synchronize(&TQuicksort::FinishRun);
}

void TQuicksort::ShowStep(const WalkStep &step)
{
    SyncStep = step;
    Synchronize(&TQuicksort::DoShowStep);
}

void TQuicksort::ShowCallPanel(qint32 X, qint32 Y, qint32 /*W*/, qint32 H, qint32 GrenzeL,
                               qint32 GrenzeR, const QString &caption)
{
    SyncPanel = PanelFrame::Of(X, Y, H, walked.AnzWerte, GrenzeL, GrenzeR, caption);
    Synchronize(&TQuicksort::DoShowCallPanel);
}

// A step counts as shown once the pause's hand-over has told the listener and
// opened the gate; a go-on from then on is kept even before the worker waits.
void TQuicksort::Pause(const CallState &call)
{
    SyncCall = call;
    Synchronize(&TQuicksort::DoPause);
    Probe(HandshakePoint::PauseOnView);
    if (!gate.WaitForGoOn())
        throw WalkCancelled{};
}

void TQuicksort::DrawValues(const CallState &call)
{
    Probe(HandshakePoint::Drawing);
    drawing.DrawValues(call);
}

void TQuicksort::DrawPivot(const CallState &call)
{
    Probe(HandshakePoint::Drawing);
    drawing.DrawPivot(call);
}

void TQuicksort::DrawMarkers(const CallState &call)
{
    Probe(HandshakePoint::Drawing);
    drawing.DrawMarkers(call);
}

void TQuicksort::DoShowStep()
{
    listener.StepAnnounced(SyncStep);
}

void TQuicksort::DoShowCallPanel()
{
    drawing.DoDrawCallPanel(SyncPanel);
}

void TQuicksort::DoPause()
{
    drawing.ShowDrawn();
    listener.Paused(SyncCall);
    gate.OpenForGoOn();
}

// One routine on the UI thread, so that no click can come between its parts:
// the listener ends what could still go on in this run while the gate refuses
// a start, and only then is the gate ready for the next run and the listener
// told that it is.
void TQuicksort::FinishRun()
{
    listener.RunEnding();
    gate.ReturnToIdle();
    listener.RunEnded();
}

void TQuicksort::Synchronize(void (TQuicksort::*uiRoutine)())
{
    Probe(HandshakePoint::HandOverPosting);
    const bool served
        = gate.HandOver([this, uiRoutine] { (this->*uiRoutine)(); }, [this] { PostHandOver(); });
    if (!served)
        throw WalkCancelled{};
}

// Qt orders the posts into the UI thread's queue under a lock of its own,
// which ThreadSanitizer cannot see in an uninstrumented Qt: the queue's
// entries, moved by a post of the UI thread and then by this one, would be
// reported as a race. tests/tsan.supp names this function for that reason
// alone, so keep the post here and nothing else. The detector shows a
// function only where it calls another of our code, not where it calls into
// Qt: hence the post goes through PostToUiThread.
void TQuicksort::PostHandOver()
{
    PostToUiThread(this, new QEvent(HandOverEventType()), kHandOverPriority);
}

void TQuicksort::customEvent(QEvent * /*handOver*/)
{
    Probe(HandshakePoint::HandOverServing);
    gate.ServeHandOver();
}

void TQuicksort::Probe(HandshakePoint point) const
{
    if (probe)
        probe(point);
}
