/*
 * Records the worker's calls on the window as counters and lists, and counts drawing calls under a
 * mutex. A step passes from SelectStep through `current` into `atPauses` when the timer is armed.
 */
#include "RecordingWindow.h"

#include "TQuicksort.h"

void RecordingWindow::SelectStep(const WalkStep &step)
{
    ++calls;
    current = StepView::Of(step);
}

void RecordingWindow::PauseOnView(const CallState &call)
{
    ++calls;
    // Only the call is stored here; its step follows in ArmTimer. The two lists match by index
    // only if each pause makes both calls.
    callsAtPauses.append(call);
}

void RecordingWindow::ArmTimer()
{
    ++calls;
    atPauses.append(current);
}

void RecordingWindow::StopTimer()
{
    ++calls;
    ++timerStops;
}

void RecordingWindow::ReloadValues()
{
    ++calls;
    ++reloads;
}

void RecordingWindow::ShowRunFinished()
{
    ++calls;
    ++runsFinished;
}

void PressStep(TQuicksort &worker, const ValueSet &run)
{
    // The walk is resumed only when StartRun refuses, so one press never does both.
    if (!worker.StartRun(run))
        worker.ResumeStep();
}

void CountingDrawing::DoDrawCallPanel(const PanelFrame &panel)
{
    std::lock_guard lock(mutex);
    ++count;
    captions.append(panel.Caption);
}

void CountingDrawing::DrawValues(const CallState &)
{
    std::lock_guard lock(mutex);
    ++count;
}

void CountingDrawing::DrawPivot(const CallState &)
{
    std::lock_guard lock(mutex);
    ++count;
}

void CountingDrawing::DrawMarkers(const CallState &)
{
    std::lock_guard lock(mutex);
    ++count;
}

void CountingDrawing::ShowDrawn()
{
    std::lock_guard lock(mutex);
    ++showings;
}

int CountingDrawing::Showings() const
{
    std::lock_guard lock(mutex);
    return showings;
}

int CountingDrawing::Count() const
{
    std::lock_guard lock(mutex);
    return count;
}

QList<QString> CountingDrawing::Captions() const
{
    // The lock is held while the list is copied for the caller, so a panel drawn meanwhile cannot
    // change it halfway.
    std::lock_guard lock(mutex);
    return captions;
}
