/*
 * Keeps a walk as one ordered list of events and reads it back in several forms. The overrides are
 * called by the walk while it runs, and each appends one event, so the order of the list is the
 * order of the calls. Pauses, Panels and Steps go through that list afterwards without changing
 * it. RecordedPauses needs no recorder: it turns the look-ahead's pauses straight into line and
 * explanation.
 */
#include "WalkRecorder.h"

#include "QuickSortWalk.h"
#include "RunLookAhead.h"
#include "WalkTexts.h"

void WalkRecorder::Walk(const TFeld &values, qint32 anzWerte)
{
    // The recorder is handed over for both interfaces, so pacing and drawing calls share one list.
    // Nothing empties that list first: a second walk on the same recorder appends to it.
    QuickSortWalk::Run(*this, *this, values, anzWerte);
}

QList<PauseView> WalkRecorder::Pauses() const
{
    QList<PauseView> pauses;
    // Lives across the whole loop: a pause with no new step before it repeats the step, line and
    // text of the last one.
    PauseView current;
    for (const WalkEvent &event : events) {
        switch (event.kind) {
        case WalkEvent::Kind::Step:
            current.step = event.step;
            current.line = event.line;
            current.text = event.text;
            break;
        case WalkEvent::Kind::Pause:
            current.call = event.call;
            pauses.append(current);
            // Only the drawings start afresh; whatever is drawn after the last pause therefore
            // appears in no view.
            current.drawn.clear();
            break;
        default:
            current.drawn.append(event);
        }
    }
    return pauses;
}

QList<WalkEvent> WalkRecorder::Panels() const
{
    QList<WalkEvent> panels;
    for (const WalkEvent &event : events) {
        if (event.kind == WalkEvent::Kind::Panel)
            panels.append(event);
    }
    return panels;
}

QList<QPair<qint32, QString>> WalkRecorder::Steps() const
{
    QList<QPair<qint32, QString>> steps;
    for (const WalkEvent &event : events) {
        if (event.kind == WalkEvent::Kind::Step)
            steps.append({event.line, event.text});
    }
    return steps;
}

namespace {
WalkEvent Event(WalkEvent::Kind kind)
{
    WalkEvent event;
    event.kind = kind;
    return event;
}

WalkEvent Drawn(WalkEvent::Kind kind, const CallState &call)
{
    WalkEvent event = Event(kind);
    event.call = call;
    return event;
}
} // namespace

void WalkRecorder::ShowStep(const WalkStep &step)
{
    WalkEvent event = Event(WalkEvent::Kind::Step);
    event.step = step;
    event.line = step.Line();
    event.text = WalkTexts::Explanation(step);
    events.append(event);
}

void WalkRecorder::ShowCallPanel(qint32, qint32 Y, qint32, qint32, qint32 GrenzeL, qint32 GrenzeR,
                                 const QString &caption)
{
    WalkEvent event = Event(WalkEvent::Kind::Panel);
    event.text = caption;
    event.grenzeL = GrenzeL;
    event.grenzeR = GrenzeR;
    event.y = Y;
    events.append(event);
}

void WalkRecorder::Pause(const CallState &call)
{
    events.append(Drawn(WalkEvent::Kind::Pause, call));
}

void WalkRecorder::DrawValues(const CallState &call)
{
    events.append(Drawn(WalkEvent::Kind::Values, call));
}

void WalkRecorder::DrawPivot(const CallState &call)
{
    events.append(Drawn(WalkEvent::Kind::Pivot, call));
}

void WalkRecorder::DrawMarkers(const CallState &call)
{
    events.append(Drawn(WalkEvent::Kind::Markers, call));
}

StepView StepView::Of(const WalkStep &step)
{
    return {step.Line(), WalkTexts::Explanation(step)};
}

QList<StepView> RecordedPauses(const TFeld &values, qint32 count)
{
    QList<StepView> views;
    for (const WalkPause &pause : RunLookAhead::Of({values, count}))
        views.append(StepView::Of(pause.Step));
    return views;
}
