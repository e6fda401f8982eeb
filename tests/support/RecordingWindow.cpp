#include "RecordingWindow.h"

void RecordingWindow::SelectStep(qint32 line, const QString &text)
{
    ++calls;
    current = {line, text};
}

void RecordingWindow::StepShown(const CallState &call)
{
    ++calls;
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

ValueSet RecordingWindow::CurrentSettings()
{
    ++calls;
    return settings;
}

void RecordingWindow::ShowRunFinished()
{
    ++calls;
    ++runsFinished;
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
