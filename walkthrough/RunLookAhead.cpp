/*
 * Runs the real walk with a recorder serving as both its pacing and its drawing, so the pauses
 * pile up in walk order and nothing waits for a go-on.
 */
#include "RunLookAhead.h"

#include "IWalkDrawing.h"
#include "IWalkPacing.h"
#include "QuickSortWalk.h"

namespace {

// Keeps what each pause shows and draws nothing.
class PauseRecorder : public IWalkPacing, public IWalkDrawing
{
public:
    QList<WalkPause> pauses;

private:
    void ShowStep(const WalkStep &step) override { announced = step; }
    void ShowCallPanel(qint32, qint32, qint32, qint32, qint32, qint32, const QString &) override { }
    // Pairs the call with the step announced last, since a pause is told only its call; a step
    // followed by another announcement before any pause leaves no entry.
    void Pause(const CallState &call) override { pauses.append(WalkPause{announced, call}); }
    void DrawValues(const CallState &) override { }
    void DrawPivot(const CallState &) override { }
    void DrawMarkers(const CallState &) override { }

    WalkStep announced;
};

} // namespace

namespace RunLookAhead {

QList<WalkPause> Of(const ValueSet &run)
{
    PauseRecorder recorder;
    QuickSortWalk::Run(recorder, recorder, run.Werte, run.AnzWerte);
    return recorder.pauses;
}

} // namespace RunLookAhead
