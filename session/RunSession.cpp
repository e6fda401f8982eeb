#include "RunSession.h"

#include "CallPanelPainter.h"
#include "RunLookAhead.h"
#include "TQuicksort.h"

#include <QTimer>

RunSession::RunSession(TCanvas &surface, CallPanelPainter &painter, QObject *parent)
    : QObject(parent)
    , surface(surface)
    , painter(painter)
    , stepTimer(new QTimer(this))
    , history(surface, painter)
{
    stepTimer->setObjectName(QStringLiteral("TmrGo"));
    // A coarse timer may move the end of a period by up to 5 per cent; the
    // learner set the interval to the millisecond.
    stepTimer->setTimerType(Qt::PreciseTimer);
    connect(stepTimer, &QTimer::timeout, this, &RunSession::TmrGoTimer);
}

void RunSession::SetProbes(SessionProbes probes)
{
    Q_ASSERT(!worker);
    handshakeProbe = std::move(probes.handshake);
    history.SetReplayProbe(std::move(probes.replay));
}

// The worker is joined before the history and the rounds go, and before the
// windows whose surface it draws on.
RunSession::~RunSession()
{
    Close();
}

void RunSession::CreateWorker()
{
    Q_ASSERT(!worker);
    automatic = true;
    worker = new TQuicksort(*this, painter, this);
    if (handshakeProbe)
        worker->SetProbe(handshakeProbe);
}

void RunSession::EditSettings(const ValueSet &edited)
{
    Q_ASSERT(edited.AnzWerte >= 1 && edited.AnzWerte <= TFeld::kCapacity);
    if (edited.AnzWerte == settings.AnzWerte && edited.Werte == settings.Werte)
        return;
    settings = edited;
    emit ValuesChanged();
}

// The worker walks a copy of the values it was started with, so the values
// may change even while a run is under way.
void RunSession::Configure()
{
    nextRun = settings;
    configured = true;
    automatic = settingsAutomatic;
    stepTimer->setInterval(settingsIntervalMs);
    PublishState();
}

void RunSession::EditPacing(bool automaticMode, int intervalMs)
{
    settingsAutomatic = automaticMode;
    settingsIntervalMs = StepInterval::Bounded(intervalMs);
    PublishState();
}

void RunSession::ChooseValues(const ValueSet &run)
{
    Q_ASSERT(CanConfigure() && run.AnzWerte == settings.AnzWerte);
    settings = run;
    Configure();
    emit ValuesChosen(run);
}

void RunSession::GoOn()
{
    // A press while the walk works, or walks on to a target, changes nothing.
    if (phase == Phase::Walking)
        return;
    if (phase == Phase::LookingBack) {
        PutOnView(history.OnView() + 1);
        return;
    }
    if (!worker || closed || (CanConfigure() && !configured))
        return;
    CloseQuestion();
    if (CanConfigure()) {
        StartRun();
        return;
    }
    SetPhase(Phase::Walking);
    worker->ResumeStep();
}

// A tick can only find the walk paused or still working; one that finds it
// working is dropped by the worker, and the next pause arms a full interval.
void RunSession::TmrGoTimer()
{
    stepTimer->stop();
    if (phase != Phase::Paused)
        return;
    CloseQuestion();
    SetPhase(Phase::Walking);
    worker->ResumeStep();
}

void RunSession::Step(StepDirection direction)
{
    const bool forward = direction == StepDirection::Forward;
    if (forward ? !(CanGoForward() && WalkStill()) : !CanGoBack())
        return;
    const qint32 target = StepTarget::Of(lookAhead, history.OnView(), stepSize, direction);
    if (target < history.Size()) {
        if (target != history.OnView())
            PutOnView(target);
        return;
    }
    // The worker waits at the newest entry, paused or looked back from; the
    // history goes on from there.
    history.Show(history.Size() - 1);
    stepTimer->stop();
    CloseQuestion();
    jumpTarget = target;
    SetPhase(Phase::Walking);
    worker->ResumeStep();
}

void RunSession::EndJump()
{
    if (jumpTarget) {
        jumpTarget.reset();
        emit StepShown(announcedText);
    }
}

void RunSession::PassPause()
{
    if (!closed && phase == Phase::Walking)
        worker->ResumeStep();
}

// Only a change restarts the timer's period: a box ticked again leaves the
// rhythm of a running timer alone.
void RunSession::SetPace(bool automaticMode, StepSize size)
{
    const bool sizeChanged = size != stepSize;
    stepSize = size;
    if (automaticMode == settingsAutomatic && automaticMode == automatic) {
        if (sizeChanged)
            PublishState();
        return;
    }
    settingsAutomatic = automaticMode;
    automatic = automaticMode;
    if (automatic)
        stepTimer->setInterval(settingsIntervalMs);
    if (phase == Phase::Paused)
        ArmTimer();
    else
        stepTimer->stop();
    PublishState();
}

void RunSession::ShowEntry(qint32 index)
{
    if (CanPickEntry() && index >= 0 && index < history.Size() && index != history.OnView())
        PutOnView(index);
}

void RunSession::SetAidAsking(Aid aid, bool asks)
{
    if (asks)
        SetActiveAid(aid);
    else if (aids.Active() == aid)
        SetActiveAid(Aid::None);
}

// A question the walk waits for is open only while the newest pause is on
// view, so the walk waits there for its go-on. After any other answer the
// walk waits at its pause; in automatic mode its timer runs again.
void RunSession::Answer(qint32 chosen)
{
    const std::optional<AidQuestion> &open = aids.OpenQuestion();
    const bool walkWaits = open && open->WalkWaits;
    if (!aids.Answer(chosen))
        return;
    if (walkWaits && !aids.AnyOpen()) {
        SetPhase(Phase::Walking);
        worker->ResumeStep();
    }
    emit QuestionChanged();
    emit Answered();
    if (!walkWaits)
        ArmTimer();
}

void RunSession::Close()
{
    closed = true;
    stepTimer->stop();
    if (worker)
        worker->Close();
}

bool RunSession::WalkStill() const
{
    return phase == Phase::Paused || phase == Phase::LookingBack || phase == Phase::Finished;
}

bool RunSession::CanGoBack() const
{
    return WalkStill() && history.OnView() > 0;
}

TCanvas &RunSession::PictureOnView(std::optional<qreal> ratio)
{
    TCanvas &onView = phase == Phase::LookingBack ? history.Picture(history.OnView()) : surface;
    if (!ratio || onView.Ratio() == *ratio)
        return onView;
    Q_ASSERT(history.HasEntryOnView());
    return history.Picture(history.OnView(), *ratio);
}

void RunSession::SetPictureRatio(qreal ratio)
{
    Q_ASSERT(phase != Phase::Walking);
    history.SetRatio(ratio);
}

// One walk over the values, window-less, tells the history how many pauses
// the run has and the aids what each pause will bring. The history takes its
// first picture from the surface before the worker may draw on it. Between
// runs the worker waits for one, and a closed worker is never asked, so it
// takes the run.
void RunSession::StartRun()
{
    const ValueSet run = NextRun();
    lookAhead = RunLookAhead::Of(run);
    const QList<WalkPause> &pauses = lookAhead;
    jumpTarget.reset();
    history.Start(run, static_cast<qint32>(pauses.size()));
    view = EntryView{};
    overview.Start(pauses);
    aids.Start(pauses);
    emit QuestionChanged();
    SetPhase(Phase::Walking);
    [[maybe_unused]] const bool started = worker->StartRun(run);
    Q_ASSERT(started);
}

void RunSession::StepAnnounced(const WalkStep &step)
{
    announced = step;
    announcedText = StepText::Of(step);
    // On the way to a target, its step alone is shown, at its pause.
    if (!jumpTarget)
        emit StepShown(announcedText);
}

// The step is on view; before the worker waits, the timer runs in automatic
// mode unless an aid asks.
void RunSession::Paused(const CallState &call)
{
    const bool passed = Passing();
    history.Add(WalkPause{announced, call});
    if (passed) {
        aids.PausePassed();
        QMetaObject::invokeMethod(this, &RunSession::PassPause, Qt::QueuedConnection);
        return;
    }
    EndJump();
    SetPhase(Phase::Paused);
    ShowEntryView(announcedText);
    aids.PauseOnView();
    emit QuestionChanged();
    ArmTimer();
}

// No tick left over from this run may reach the next.
void RunSession::RunEnding()
{
    stepTimer->stop();
}

// The next run takes the values and count that the settings hold now; the
// buttons are released last.
void RunSession::RunEnded()
{
    nextRun = settings;
    EndJump();
    history.Add(WalkPause{announced, CallState{}});
    SetPhase(Phase::Finished);
    ShowEntryView(announcedText);
    // The answers of the decision that led here go with the walk.
    emit QuestionChanged();
}

// QTimer::start would restart a running period; the rhythm of a running
// timer is left alone. An open question or decision holds the timer until
// it is answered.
void RunSession::ArmTimer()
{
    if (!automatic || aids.AnyOpen())
        stepTimer->stop();
    else if (!stepTimer->isActive())
        stepTimer->start();
}

void RunSession::SetPhase(Phase next)
{
    phase = next;
    PublishState();
}

RunSession::RunState RunSession::State() const
{
    return RunState{
        phase,       configured,     CanConfigure(), WalkStill(),
        CanGoBack(), CanGoForward(), CanPickEntry(), configured ? automatic : settingsAutomatic,
        stepSize};
}

void RunSession::PublishState()
{
    const RunState now = State();
    if (now == published)
        return;
    published = now;
    emit StateChanged();
}

void RunSession::SetActiveAid(Aid aid)
{
    if (aid == aids.Active())
        return;
    aids.SetActive(aid);
    emit ActiveAidChanged();
}

void RunSession::CloseQuestion()
{
    if (aids.Close())
        emit QuestionChanged();
}

// While an older entry is on view the run looks paused with its timer
// stopped; when the newest is on view again, the state of that moment
// returns: in a paused run the timer runs again as after a step.
void RunSession::PutOnView(qint32 index)
{
    history.Show(index);
    if (!history.NewestOnView()) {
        stepTimer->stop();
        CloseQuestion();
        SetPhase(Phase::LookingBack);
    } else if (history.EntryOnView().RunEnd()) {
        SetPhase(Phase::Finished);
    } else {
        SetPhase(Phase::Paused);
        ArmTimer();
    }
    const StepText step = StepText::Of(history.EntryOnView().Step);
    emit StepShown(step);
    ShowEntryView(step);
}

void RunSession::ShowEntryView(const StepText &step)
{
    view = EntryView::Of(history, overview, step);
    emit EntryShown();
}
