#pragma once

#include "AidRounds.h"
#include "EntryView.h"
#include "HandshakePoint.h"
#include "IWalkListener.h"
#include "PictureReplay.h"
#include "RunHistory.h"
#include "RunOverview.h"
#include "StepInterval.h"
#include "StepTarget.h"
#include "StepText.h"
#include "WalkPause.h"

#include <QObject>

#include <optional>

class CallPanelPainter;
class QTimer;
class TCanvas;
class TQuicksort;

// What a test may watch of a run from inside: the worker's handshake points
// and the replay of an older entry's picture. The program gives none; a test
// hands them over through its seam before the worker is created.
struct SessionProbes
{
    HandshakeProbe handshake;
    PictureReplay::Probe replay;
};

// The owner of a run: the worker and its step timer, the automatic mode, the
// settings' values and the values of the next run, the run's history with
// its look-ahead, and the aids that ask at its pauses. It has no window. The
// windows observe it through its signals and change it only through its
// verbs, so every rule of a run, such as which entry is on view, whether the
// timer runs, whether a run can start or which button is usable, is decided
// here once and published.
//
// It listens to the worker: the worker's reports come here, on the UI
// thread, while the worker waits.
//
// UI thread only.
class RunSession : public QObject, private IWalkListener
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
    using Aid = ::Aid;

    // The worker draws the walk with `painter` onto `surface`, the surface a
    // window shows; both must outlive the session.
    RunSession(TCanvas &surface, CallPanelPainter &painter, QObject *parent = nullptr);
    ~RunSession() override;

    // Automatic mode on, and the one worker, waiting for the first run.
    void CreateWorker();

    // The settings' values and count as the settings dialog edits them. A
    // run under way keeps its own; the next run takes them at the settings'
    // OK (Configure) or at the end of the run under way.
    /* 1 <= settings.AnzWerte <= 10 */
    void EditSettings(const ValueSet &settings);
    ValueSet SettingsValues() const { return settings; }
    // The settings' OK: the next run takes the settings' values and count
    // (from now on a run can start), and the walk the settings' pacing (the
    // timer is neither started nor stopped).
    void Configure();
    // The pacing as the settings dialog holds it: whether the walk goes on by
    // itself, and the step timer's interval for it, within
    // StepInterval's bounds whatever `intervalMs` is. At start not automatic
    // and StepInterval::kAtStartMs. The walk takes it at the settings' OK or
    // with ready values chosen.
    void EditPacing(bool automatic, int intervalMs);
    // Ready values chosen for the next run, for the settings' count, taken as
    // the settings' OK takes the settings' own, with the pacing the settings
    // hold: they become the settings' values too (ValuesChosen).
    /* between runs; run.AnzWerte == SettingsValues().AnzWerte */
    void ChooseValues(const ValueSet &run);
    // The values and count the next run walks.
    ValueSet NextRun() const { return nextRun; }
    // The pace the "Lernhilfen" column sets (State's Automatic and Size).
    // "Automatisch fortfahren": the walk's automatic mode from now on, which
    // the settings then hold too; switched on while the walk pauses at its
    // newest entry, the timer runs at the settings' speed; switched off, it
    // stops. "Schrittweite": how far Step goes, from its next press on.
    void SetPace(bool automatic, StepSize size);

    // The step button: shows the next newer entry while looking back;
    // otherwise closes an open question or decision and starts a run or lets
    // the paused walk go on. A press while a step is worked out changes nothing.
    void GoOn();
    // "Schritt zurück" (Back), while CanGoBack, and "Schritt vor" (Forward),
    // while the walk stands still in a run under way: to the entry the step
    // size reaches from the one on view (StepTarget). An entry of the history
    // is shown; beyond the newest, the walk goes on to the target in one go,
    // each pause passed added to the history unseen and unasked, and only the
    // target shown, as after a step. An open question closes unanswered.
    // Never starts a run.
    void Step(StepDirection direction);
    // Shows entry `index` (from 0) of the run, while CanPickEntry.
    void ShowEntry(qint32 index);
    // Whether `aid` asks at the pauses from the next one on. One aid asking
    // stops the other; `asks` false stops `aid` alone.
    void SetAidAsking(Aid aid, bool asks);
    // Answers the open question with answer `chosen` (from 0). A question
    // the learner answers in the walk's place lets the walk go on by one step
    // when the answer is right; after a wrong one it stays open.
    void Answer(qint32 chosen);
    // Ends the worker, joined; nothing of the run moves any more.
    void Close();

    // The phase of the run and what is usable in it.
    struct RunState
    {
        Phase Current = Phase::Ready;
        // The settings have been confirmed once: the step button can start a run.
        bool CanStart = false;
        // No run is under way: the settings may change.
        bool CanConfigure = true;
        // The walk stands still: the worker waits at a pause or the run has ended.
        bool WalkStill = false;
        // "Schritt zurück": the walk stands still and an earlier entry exists.
        bool CanGoBack = false;
        // "Schritt vor": a run is under way or looked back at.
        bool CanGoForward = false;
        // Any entry of the run can be picked (the step slider, the call
        // tree): the walk stands still at one.
        bool CanPickEntry = false;
        // The walk's automatic mode; before the settings' first OK or ready
        // values chosen, which hand it to the walk, the settings' own.
        bool Automatic = false;
        // "Schrittweite": how far Step goes.
        StepSize Size = StepSize::Single;

        bool operator==(const RunState &) const = default;
    };

    // What the windows follow; it changes only with StateChanged.
    RunState State() const;
    // The aids' rounds: which aid asks at the live pauses from the next one
    // on (at most one, changed only with ActiveAidChanged), the open
    // question, and the feedback and score of the latest answer.
    const AidRounds &Aids() const { return aids; }

    // The run's entries; an entry is on view once the first pause has been.
    const RunHistory &History() const { return history; }
    // What the windows show of the entry on view, formed once as it came on
    // view; empty before the run's first entry.
    const EntryView &View() const { return view; }
    // The picture of the entry on view: the live surface, or a drawing of
    // an older entry made again. With a `ratio`, the same picture drawn at
    // that device pixel ratio, for a window on another screen or at another
    // scale: the picture on view where it is drawn at that ratio already,
    // else one drawn again (only while an entry is on view).
    TCanvas &PictureOnView(std::optional<qreal> ratio = std::nullopt);
    // The surface and the history's pictures are drawn at `ratio` from now
    // on, the picture on view at once. Only while the walk stands still or
    // before the first run: while it works, the worker draws on the surface.
    void SetPictureRatio(qreal ratio);

signals:
    // The phase, whether a run can start, or which of going back, going
    // forward and picking an entry is usable has changed.
    void StateChanged();
    // Which aid asks has changed.
    void ActiveAidChanged();
    // A step's listing line and explanation go on view: as the worker
    // announces it, or with an entry looked back at or the newest again.
    void StepShown(const StepText &step);
    // An entry has come on view, its step shown and its picture ready:
    // PictureOnView is the picture to show and View what to say of it. Once
    // per entry.
    void EntryShown();
    // A question or decision opened or closed, an answer was given, or the
    // run ended.
    void QuestionChanged();
    // An answer to the open question or decision was taken: its feedback and
    // the score are on view, also when they read as before. A right decision
    // has let the walk go on already.
    void Answered();
    // The settings' values or count were edited; not sent for ready values
    // chosen (ValuesChosen).
    void ValuesChanged();
    // Ready values were chosen for the next run; the settings hold them from now on.
    void ValuesChosen(const ValueSet &run);

private:
    // What only the tests reach of the run: the worker, the step timer, its
    // tick and an interval of any length, the automatic mode and the probes.
    friend struct TestSeam;
    /* before CreateWorker */
    void SetProbes(SessionProbes probes);

    // The step timer's tick: switches the timer off and lets a paused walk go on.
    void TmrGoTimer();

    bool CanConfigure() const { return phase == Phase::Ready || phase == Phase::Finished; }
    bool WalkStill() const;
    bool CanGoBack() const;
    bool CanGoForward() const { return !CanConfigure(); }
    bool CanPickEntry() const { return history.HasEntryOnView() && WalkStill(); }

    // IWalkListener, inside the worker's hand-overs
    void StepAnnounced(const WalkStep &step) override;
    void Paused(const CallState &call) override;
    void RunEnding() override;
    void RunEnded() override;

    void StartRun();
    // Lets the walk go on from a pause it passes on the way to its target;
    // queued, as the worker waits for a go-on only once the hand-over of
    // that pause is over.
    void PassPause();
    // At the target: its step goes on view.
    void EndJump();
    bool Passing() const { return jumpTarget && history.Size() < *jumpTarget; }
    void ArmTimer();
    void SetPhase(Phase next);
    // Sends StateChanged if anything it covers differs from when it was sent last.
    void PublishState();
    void SetActiveAid(Aid aid);
    // Closes the open question or decision unanswered.
    void CloseQuestion();
    void PutOnView(qint32 index);
    // The entry on view has changed, its step's words `step`: its view is
    // formed, then told.
    void ShowEntryView(const StepText &step);

    TCanvas &surface;
    CallPanelPainter &painter;
    HandshakeProbe handshakeProbe;
    TQuicksort *worker = nullptr;
    QTimer *const stepTimer;
    bool automatic = false;
    // The pacing the settings hold, taken by the walk at Configure.
    bool settingsAutomatic = false;
    int settingsIntervalMs = StepInterval::kAtStartMs;
    // The settings' values and count: what the settings dialog shows and edits.
    ValueSet settings{TFeld{}, 1};
    // The values and count of the next run; none until the first OK.
    ValueSet nextRun;
    bool configured = false;
    // The worker has been ended: nothing starts a run any more.
    bool closed = false;

    Phase phase = Phase::Ready;
    // What StateChanged covers, as it was sent last.
    RunState published;
    RunHistory history;
    RunOverview overview;
    AidRounds aids;
    // The step the worker announced last, and its words: the one on view at
    // its next pause.
    WalkStep announced;
    StepText announcedText;
    EntryView view;
    StepSize stepSize = StepSize::Single;
    // The run's pauses as the look-ahead lists them: where Step goes.
    QList<WalkPause> lookAhead;
    // The entry a walk on through several pauses is to show; set while it goes.
    std::optional<qint32> jumpTarget;
};
