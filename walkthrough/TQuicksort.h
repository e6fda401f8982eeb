#pragma once

#include "HandshakePoint.h"
#include "ICallDrawing.h"
#include "IWalkPacing.h"
#include "StepGate.h"
#include "TFeld.h"

#include <QString>
#include <QThread>

class IWalkListener;

// The worker that walks one run of Quicksort after the other on a thread of
// its own, and waits after each step until the learner lets it go on.
//
// It reports each step, pause and end of a run to its listener through
// hand-overs to the UI thread that the worker waits for; the values, pivot
// and markers are drawn from the worker thread itself under the surface's
// lock. Closing ends the walk wherever it is and joins the thread; after
// that nothing reaches the listener or the drawing any more.
class TQuicksort final : public QThread, private IWalkPacing, private IWalkDrawing
{
    Q_OBJECT

public:
    // Starts the thread, which waits for the first run. `listener` and
    // `drawing` are used on the UI thread (and the drawing's worker routines
    // on the worker thread) until Close; they must outlive it.
    TQuicksort(IWalkListener &listener, ICallDrawing &drawing, QObject *parent = nullptr);
    ~TQuicksort() override;

    // UI thread. Starts a run over `run` between runs; returns false, and
    // changes nothing, while a run is under way.
    /* 1 <= run.AnzWerte <= 10 */
    bool StartRun(const ValueSet &run);
    // UI thread. Lets a paused walk go on; never starts a run, and does
    // nothing while a step is being worked out.
    void ResumeStep();
    // UI thread. Ends the walk at once and joins the thread.
    void Close();

    // Set before the first run only.
    void SetProbe(HandshakeProbe probe);

protected:
    void run() override;
    // UI thread: serves the hand-over the worker waits for. Its event is the
    // only custom event this object is sent, so the event is left unread: it
    // was made on the worker thread, and only the gate's lock, taken while
    // serving, orders what the worker wrote before the UI thread reads it.
    void customEvent(QEvent *handOver) override;

private:
    // What only the tests read of the worker.
    friend struct TestSeam;
    StepGate::State GateState() const;

    void Execute();
    void Synchronize(void (TQuicksort::*uiRoutine)());
    void PostHandOver();
    void Probe(HandshakePoint point) const;

    // IWalkPacing, worker thread
    void ShowStep(const WalkStep &step) override;
    void ShowCallPanel(qint32 X, qint32 Y, qint32 W, qint32 H, qint32 GrenzeL, qint32 GrenzeR,
                       const QString &caption) override;
    void Pause(const CallState &call) override;

    // IWalkDrawing, worker thread: passed on to the surface with the probe told first
    void DrawValues(const CallState &call) override;
    void DrawPivot(const CallState &call) override;
    void DrawMarkers(const CallState &call) override;

    // UI thread, through Synchronize
    void DoShowStep();
    void DoShowCallPanel();
    void DoPause();
    void FinishRun();

    IWalkListener &listener;
    ICallDrawing &drawing;
    StepGate gate;
    HandshakeProbe probe;

    // Written by the UI thread before it asks for a run, read by the worker
    // once the gate has let the run start.
    ValueSet walked;
    // Written by the worker before a hand-over, read by the UI routine it
    // hands over; the gate's lock orders the two.
    WalkStep SyncStep;
    PanelFrame SyncPanel;
    CallState SyncCall;
};
