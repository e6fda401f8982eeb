#pragma once

#include "CallState.h"
#include "IWalkDrawing.h"
#include "IWalkPacing.h"
#include "ValueSets.h"

#include <QList>
#include <QString>

// One thing the walk did, in the order it did it.
struct WalkEvent
{
    enum class Kind { Step, Panel, Pause, Values, Pivot, Markers };
    Kind kind = Kind::Step;
    WalkStep step; // Step
    qint32 line = -1; // Step
    QString text; // Step: explanation; Panel: caption
    qint32 grenzeL = 0; // Panel
    qint32 grenzeR = 0; // Panel
    qint32 y = 0; // Panel
    CallState call; // Values, Pivot, Markers, Pause
};

// What the learner sees at a pause: the step on view and what was drawn
// since the pause before.
struct PauseView
{
    WalkStep step;
    qint32 line = -1;
    QString text;
    QList<WalkEvent> drawn;
    // The call the pause belongs to, as it stood then.
    CallState call;
};

// A step as the learner sees it: the selected listing line and its explanation.
struct StepView
{
    qint32 line = -1;
    QString text;

    // The line and the explanation of `step`, as the window shows them.
    static StepView Of(const WalkStep &step);
    friend bool operator==(const StepView &, const StepView &) = default;
};

// Runs the walk without any thread or window: it records every step,
// panel, drawing and pause, and never waits.
class WalkRecorder : public IWalkPacing, public IWalkDrawing
{
public:
    // One whole run over the values, as the worker walks it.
    void Walk(const TFeld &values, qint32 anzWerte);

    QList<WalkEvent> events;

    QList<PauseView> Pauses() const;
    QList<WalkEvent> Panels() const;
    // The steps announced, as (line, text), in order.
    QList<QPair<qint32, QString>> Steps() const;

    void ShowStep(const WalkStep &step) override;
    void ShowCallPanel(qint32 X, qint32 Y, qint32 W, qint32 H, qint32 GrenzeL, qint32 GrenzeR,
                       const QString &caption) override;
    void Pause(const CallState &call) override;

    void DrawValues(const CallState &call) override;
    void DrawPivot(const CallState &call) override;
    void DrawMarkers(const CallState &call) override;
};

// The step on view at each pause of the walk over the values, as recorded
// without any thread or window: what a run through the real worker must show.
QList<StepView> RecordedPauses(const TFeld &values, qint32 count);
