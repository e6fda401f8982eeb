/*
 * Keeps a worker's reports and drawing calls for tests to compare. StepAnnounced holds the latest
 * step and Paused files it beside its call, so equal indexes in atPauses and callsAtPauses mean
 * the same pause. The drawing counters share one mutex, which their readers take too.
 */
#include "RecordingListener.h"
#include "TestSeam.h"

#include "TQuicksort.h"

void RecordingListener::StepAnnounced(const WalkStep &step)
{
    ++calls;
    current = StepView::Of(step);
}

void RecordingListener::Paused(const CallState &call)
{
    ++calls;
    callsAtPauses.append(call);
    atPauses.append(current);
}

void RecordingListener::RunEnding()
{
    ++calls;
    ++runsEnding;
    // Without a worker set, the recorded gate state stays at its initial Closed.
    if (worker)
        gateAtEnding = TestSeam::GateState(*worker);
}

void RecordingListener::RunEnded()
{
    ++calls;
    ++runsEnded;
    if (worker)
        gateAtEnded = TestSeam::GateState(*worker);
}

void PressStep(TQuicksort &worker, const ValueSet &run)
{
    // A false from StartRun is taken to mean a run is under way, so the press resumes it.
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
    std::lock_guard lock(mutex);
    return captions;
}
