#pragma once

#include "ICallDrawing.h"
#include "IWalkWindow.h"
#include "WalkRecorder.h"

#include <QList>
#include <QPair>
#include <QString>

#include <mutex>

class TQuicksort;

// Stands in for the run session: records what the worker shows, on the UI
// thread.
class RecordingWindow : public IWalkWindow
{
public:
    using Shown = StepView;

    void SelectStep(const WalkStep &step) override;
    void PauseOnView(const CallState &call) override;
    void ArmTimer() override;
    void StopTimer() override;
    void ReloadValues() override;
    void ShowRunFinished() override;

    // Every call the worker made, in order.
    int calls = 0;
    Shown current;
    // The step on view at each pause, in order.
    QList<Shown> atPauses;
    // The call each pause belongs to, in order.
    QList<CallState> callsAtPauses;
    int timerStops = 0;
    int runsFinished = 0;
    int reloads = 0;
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
