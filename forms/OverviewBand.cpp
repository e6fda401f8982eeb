/*
 * Keeps the slider, counters and array text at the session's entry on view, and sends slider moves
 * back as requests for an entry. Entries count from 0 in the session, from 1 on the slider.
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
    controls.step->setEnabled(session.State().CanPickEntry);
}

void OverviewBand::ShowSlider()
{
    // Without the blocker, setRange and setValue could emit valueChanged and request an entry
    // through SliderMoved. The range goes first because setValue clamps to it: OnView 12 gives 13,
    // which an old range of 1 to 12 would cut to 12.
    const QSignalBlocker quiet(controls.step);
    controls.step->setRange(1, session.History().Size());
    controls.step->setValue(session.History().OnView() + 1);
}

void OverviewBand::ShowCounters()
{
    const EntryView &view = session.View();
    controls.comparisons->setText(view.Comparisons);
    controls.exchanges->setText(view.Exchanges);
    controls.calls->setText(view.Calls);
    controls.depth->setText(view.Depth);
}

void OverviewBand::ShowArray()
{
    controls.array->setText(session.View().Field);
}

void OverviewBand::SliderMoved(int value)
{
    session.ShowEntry(value - 1);
}
