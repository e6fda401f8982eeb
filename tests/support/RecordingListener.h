#pragma once

#include "ICallDrawing.h"
#include "IWalkListener.h"
#include "StepGate.h"
#include "WalkRecorder.h"

#include <QList>
#include <QPair>
#include <QString>

#include <mutex>

class TQuicksort;

// Stands in for the run session: records what the worker reports, on the UI
// thread.
class RecordingListener : public IWalkListener
{
public:
    using Shown = StepView;

    void StepAnnounced(const WalkStep &step) override;
    void Paused(const CallState &call) override;
    void RunEnding() override;
    void RunEnded() override;

    // Every report the worker made, in order.
    int calls = 0;
    Shown current;
    // The step on view at each pause, in order.
    QList<Shown> atPauses;
    // The call each pause belongs to, in order.
    QList<CallState> callsAtPauses;
    int runsEnding = 0;
    int runsEnded = 0;
    // The worker whose gate each end of a run records, if set.
    const TQuicksort *worker = nullptr;
    // Its gate's state at the latest RunEnding and RunEnded.
    StepGate::State gateAtEnding = StepGate::State::Closed;
    StepGate::State gateAtEnded = StepGate::State::Closed;
};

// The step button as the run session presses it: starts a run over `run`
// between runs, and lets a paused walk go on otherwise.
void PressStep(TQuicksort &worker, const ValueSet &run);

// Records the drawing calls from both threads; ignores their content.
class CountingDrawing : public ICallDrawing
{
public:
    void DoDrawCallPanel(const PanelFrame &panel) override;
    void DrawValues(const CallState &call) override;
    void DrawPivot(const CallState &call) override;
    void DrawMarkers(const CallState &call) override;
    void ShowDrawn() override;

    // Panels and the walk's drawing routines, not the showings.
    int Count() const;
    QList<QString> Captions() const;
    // How often a complete step was handed to the view.
    int Showings() const;

private:
    mutable std::mutex mutex;
    int count = 0;
    int showings = 0;
    QList<QString> captions;
};
