#pragma once

#include "DecisionRound.h"
#include "IWalkWindow.h"
#include "PredictionRound.h"
#include "RunHistory.h"
#include "RunOverview.h"
#include "WalkPause.h"

#include <QObject>

#include <functional>
#include <optional>

class CallPanelPainter;
class QTimer;
class TCanvas;
class TQuicksort;

// The owner of a run: the worker (Sorter) and its step timer (TmrGo), the
// automatic mode (AutoStep), the values of the next run, the run's history
// with its look-ahead, the predictions asked at its pauses and the decisions
// the learner makes in the walk's place. It has no window. The windows
// observe it through its signals and change it only through its verbs, so
// every rule of a run, such as which entry is on view, whether the timer
// runs or whether a run can start, is decided here once.
//
// It is the worker's window: the worker's hand-overs come here, on the UI
// thread, while the worker waits.
//
// UI thread only.
class RunSession : public QObject, private IWalkWindow
{
    Q_OBJECT

public:
    enum class Phase {
        Ready, // no run yet: a go-on starts one
        Walking, // the worker works out, draws or hands over a step
        Paused, // the newest pause is on view; the worker waits for a go-on
        LookingBack, // an older entry of the run is on view; the worker waits
        Finished, // the run has ended and its end is on view: a go-on starts the next
    };
    Q_ENUM(Phase)

    // The worker draws the walk with `painter` onto `surface`, the surface a
    // window shows; both must outlive the session.
    RunSession(TCanvas &surface, CallPanelPainter &painter, QObject *parent = nullptr);
    ~RunSession() override;

    // Automatic mode on, and the one worker, waiting for the first run.
    void CreateWorker();
    // Where the end of a run takes the next run's values from: the settings'
    // master copy. Without a source the next run keeps the values it has.
    void SetSettingsSource(std::function<ValueSet()> source);

    // The settings' OK, in two parts: the values and count of the next run
    // (from now on a run can start), then the pacing (the timer is neither
    // started nor stopped).
    /* 1 <= next.AnzWerte <= 10 */
    void Configure(const ValueSet &next);
    void SetPacing(bool autoStep, int intervalMs);
    // Ready values chosen for the next run, handed over as the settings' OK
    // would hand them; the settings take them as their own (ValuesChosen).
    /* between runs; 1 <= run.AnzWerte <= 10 */
    void ChooseValues(const ValueSet &run);
    // The values and count the settings hold now.
    ValueSet SettingsValues() const;

    // The step button: shows the next newer entry while looking back;
    // otherwise closes an open question or decision and starts a run or lets
    // the paused walk go on. A press while a step is worked out changes nothing.
    void GoOn();
    // The step timer's tick: switches the timer off and lets a paused walk go on.
    void TmrGoTimer();
    // "Schritt zurück": the entry before the one on view, while the walk stands still.
    void Back();
    // "Schritt vor": the next newer entry, or on through a paused run. Never starts a run.
    void Forward();
    // Shows entry `index` (from 0) of the run while the walk stands still.
    void ShowEntry(qint32 index);
    // Whether the pauses from the next one on ask their prediction question.
    // Asking stops the decisions.
    void SetAsking(bool asking);
    // Answers the open question with answer `chosen` (from 0).
    void Answer(qint32 chosen);
    // Whether the learner makes the decisions that follow the pauses from
    // the next one on. Deciding stops the predictions.
    void SetDeciding(bool deciding);
    // Answers the open decision with answer `chosen` (from 0). A right answer
    // lets the walk go on by one step; after a wrong one the decision stays
    // open.
    void Decide(qint32 chosen);
    // Ends the worker, joined; nothing of the run moves any more.
    void Close();

    Phase CurrentPhase() const { return phase; }
    // The settings have been confirmed once: the step button can start a run.
    bool CanStart() const { return configured; }
    // No run is under way: the settings may change.
    bool CanConfigure() const { return phase == Phase::Ready || phase == Phase::Finished; }
    // The walk stands still: the worker waits at a pause or the run has ended.
    bool WalkStill() const;

    // The run's entries. An entry is on view once the first pause has been.
    const RunHistory &History() const { return history; }
    RunHistory &History() { return history; }
    bool HasEntryOnView() const { return history.Size() > 0; }
    /* HasEntryOnView() */
    const WalkPause &EntryOnView() const { return history.Entry(history.OnView()); }
    // The picture of the entry on view: the live surface, or a drawing of
    // an older entry made again.
    TCanvas &PictureOnView();

    // The run's counters and calls, by its entries.
    const RunOverview &Overview() const { return overview; }

    const std::optional<PredictionQuestion> &OpenQuestion() const { return round.Open(); }
    // Open only at the newest pause, and never together with a question.
    const std::optional<PartitionDecision> &OpenDecision() const { return decisions.Open(); }
    // The feedback to the latest answer of this run, and the score of the
    // aid answered last; empty before the first answer. A prediction asked
    // clears the feedback; a decision leaves it for the learner to finish.
    const QString &Feedback() const { return feedback; }
    const QString &Score() const { return score; }

    const TQuicksort *Worker() const { return Sorter; }
    // For a probe that watches the handshake; set before the first run.
    TQuicksort *Worker() { return Sorter; }
    const QTimer &StepTimer() const { return *TmrGo; }
    bool Automatic() const { return AutoStep; }
    ValueSet NextRun() const { return ValueSet{Werte, AnzWerte}; }

signals:
    // The phase, or whether a run can start, has changed.
    void StateChanged();
    // The worker announces a step: its line and explanation go on view now.
    void StepAnnounced(const WalkStep &step);
    // An entry has come on view: `live` when the walk has just put it there
    // itself, with its line, explanation and picture already on view.
    void EntryShown(bool live);
    // A question or decision opened or closed, an answer was given, or the
    // run ended.
    void QuestionChanged();
    // An answer to the open question or decision was taken: its feedback and
    // the score are on view, also when they read as before. A right decision
    // has let the walk go on already.
    void Answered();
    // Ready values were chosen for the next run; the settings hold them from now on.
    void ValuesChosen(const ValueSet &run);

private:
    // IWalkWindow, inside the worker's hand-overs
    void SelectStep(const WalkStep &step) override;
    void PauseOnView(const CallState &call) override;
    void ArmTimer() override;
    void StopTimer() override;
    void ReloadValues() override;
    void ShowRunFinished() override;

    void StartRun();
    void SetPhase(Phase next);
    // Closes the open question or decision unanswered.
    void CloseQuestion();
    void PutOnView(qint32 index);

    TCanvas &surface;
    CallPanelPainter &painter;
    TQuicksort *Sorter = nullptr;
    QTimer *const TmrGo;
    bool AutoStep = false;
    // The values and count of the next run.
    TFeld Werte;
    qint32 AnzWerte = 0;
    std::function<ValueSet()> settingsSource;
    bool configured = false;

    Phase phase = Phase::Ready;
    RunHistory history;
    RunOverview overview;
    PredictionRound round;
    bool asking = false;
    DecisionRound decisions;
    bool deciding = false;
    QString feedback;
    QString score;
    // The step the worker announced last: the one on view at its next pause.
    WalkStep announced;
};
