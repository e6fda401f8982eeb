#include "WalkRecorder.h"

#include "QuickSortWalk.h"
#include "WalkTexts.h"

void WalkRecorder::Walk(const TFeld &values, qint32 anzWerte)
{
    QuickSortWalk::Run(*this, *this, values, anzWerte);
}

QList<PauseView> WalkRecorder::Pauses() const
{
    QList<PauseView> pauses;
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
            current.drawn.clear();
            break;
        default:
            current.drawn.append(event);
        }
    }
    return pauses;
}

qint32 WalkRecorder::PauseCount() const
{
    return static_cast<qint32>(
        std::count_if(events.cbegin(), events.cend(),
                      [](const WalkEvent &e) { return e.kind == WalkEvent::Kind::Pause; }));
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

TFeld MakeValues(std::initializer_list<qint32> values)
{
    TFeld feld;
    qint32 pos = 1;
    for (qint32 value : values)
        feld[pos++] = value;
    return feld;
}

QList<StepView> RecordedPauses(const TFeld &values, qint32 count)
{
    WalkRecorder walk;
    walk.Walk(values, count);
    QList<StepView> views;
    for (const PauseView &pause : walk.Pauses())
        views.append({pause.line, pause.text});
    return views;
}
