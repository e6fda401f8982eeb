/*
 * Ties the controls to the session in both directions: its signals refresh slider, counters and
 * array, while a slider move only asks the session for an entry and writes no control itself.
 */
#include "OverviewBand.h"

#include "RunSession.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

OverviewBand::OverviewBand(RunSession &session, const OverviewControls &controls)
    : session(session)
    , controls(controls)
{
    connect(controls.step, &QSlider::valueChanged, this, &OverviewBand::SliderMoved);
    connect(&session, &RunSession::StateChanged, this, &OverviewBand::ShowSliderState);
    connect(&session, &RunSession::EntryShown, this, [this] {
        ShowSlider();
        ShowCounters();
        ShowArray();
    });
}

void OverviewBand::ShowSliderState()
{
    controls.step->setEnabled(session.CanPickEntry());
}

void OverviewBand::ShowSlider()
{
    // Without the blocker, a new range or value would emit valueChanged and, through SliderMoved,
    // ask the session for an entry again.
    const QSignalBlocker quiet(controls.step);
    // The range comes first because a slider clamps its value: at 1 to 5, setting 6 would leave 5.
    controls.step->setRange(1, session.History().Size());
    controls.step->setValue(session.History().OnView() + 1);
}

void OverviewBand::ShowCounters()
{
    const RunCounters &counted = session.Overview().CountersAt(session.History().OnView());
    controls.comparisons->setText(tr("Vergleiche: %1").arg(counted.Comparisons));
    controls.exchanges->setText(tr("Vertauschungen: %1").arg(counted.Exchanges));
    controls.calls->setText(tr("Aufrufe: %1").arg(counted.Calls));
    controls.depth->setText(tr("Tiefe: %1").arg(counted.Depth));
}

void OverviewBand::ShowArray()
{
    const RunArray &array = session.Overview().ArrayAt(session.History().OnView());
    controls.array->setText(tr("Feld F: %1").arg(array.Text()));
}

void OverviewBand::SliderMoved(int value)
{
    // Entries count from 0, so slider value 1 asks for entry 0.
    session.ShowEntry(value - 1);
}
