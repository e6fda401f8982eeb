#include "RunSession.h"

#include "CallPanelPainter.h"
#include "RunLookAhead.h"
#include "TQuicksort.h"

#include <QTimer>

RunSession::RunSession(TCanvas &surface, CallPanelPainter &painter, QObject *parent)
    : QObject(parent)
    , surface(surface)
    , painter(painter)
    , TmrGo(new QTimer(this))
    , history(surface, painter)
{
    TmrGo->setObjectName(QStringLiteral("TmrGo"));
    // A coarse timer may move the end of a period by up to 5 per cent; the
    // learner set the interval to the millisecond.
    TmrGo->setTimerType(Qt::PreciseTimer);
    connect(TmrGo, &QTimer::timeout, this, &RunSession::TmrGoTimer);
}

// The worker is joined before the history and the rounds go, and before the
// windows whose surface it draws on.
RunSession::~RunSession()
{
    Close();
}

void RunSession::CreateWorker()
{
    Q_ASSERT(!Sorter);
    AutoStep = true;
    Sorter = new TQuicksort(*this, painter, this);
}

void RunSession::SetSettingsSource(std::function<ValueSet()> source)
{
    settingsSource = std::move(source);
}

// The worker walks a copy of the values it was started with, so the values
// may change even while a run is under way.
void RunSession::Configure(const ValueSet &next)
{
    Werte = next.Werte;
    AnzWerte = next.AnzWerte;
    if (!configured) {
        configured = true;
        emit StateChanged();
    }
}

void RunSession::SetPacing(bool autoStep, int intervalMs)
{
    AutoStep = autoStep;
    TmrGo->setInterval(intervalMs);
}

void RunSession::ChooseValues(const ValueSet &run)
{
    Q_ASSERT(CanConfigure());
    Configure(run);
    emit ValuesChosen(run);
}

ValueSet RunSession::SettingsValues() const
{
    return settingsSource ? settingsSource() : NextRun();
}

void RunSession::GoOn()
{
    if (phase == Phase::LookingBack) {
        PutOnView(history.OnView() + 1);
        return;
    }
    if (!Sorter || (CanConfigure() && !configured))
        return;
    CloseQuestion();
    if (CanConfigure()) {
        StartRun();
        return;
    }
    SetPhase(Phase::Walking);
    Sorter->ResumeStep();
}

// A tick can only find the walk paused or still working; one that finds it
// working is dropped by the worker, and the next pause arms a full interval.
void RunSession::TmrGoTimer()
{
    TmrGo->stop();
    if (phase != Phase::Paused)
        return;
    CloseQuestion();
    SetPhase(Phase::Walking);
    Sorter->ResumeStep();
}

void RunSession::Back()
{
    if (WalkStill() && history.OnView() > 0)
        PutOnView(history.OnView() - 1);
}

void RunSession::Forward()
{
    if (phase != Phase::Ready && phase != Phase::Finished)
        GoOn();
}

void RunSession::ShowEntry(qint32 index)
{
    if (WalkStill() && index >= 0 && index < history.Size() && index != history.OnView())
        PutOnView(index);
}

void RunSession::SetAsking(bool ask)
{
    asking = ask;
    deciding = deciding && !ask;
}

void RunSession::Answer(qint32 chosen)
{
    if (!round.Open() || chosen < 0 || chosen >= round.Open()->Answers.size())
        return;
    feedback = round.Answer(chosen);
    score = round.ScoreText();
    emit QuestionChanged();
    emit Answered();
    // The walk waits at its pause; in automatic mode its timer runs again.
    ArmTimer();
}

void RunSession::SetDeciding(bool decide)
{
    deciding = decide;
    asking = asking && !decide;
}

// A decision is open only while the newest pause is on view, so the walk
// waits there for its go-on.
void RunSession::Decide(qint32 chosen)
{
    if (!decisions.Open() || chosen < 0 || chosen >= decisions.Open()->Answers.size())
        return;
    feedback = decisions.Answer(chosen);
    score = decisions.ScoreText();
    if (!decisions.Open()) {
        SetPhase(Phase::Walking);
        Sorter->ResumeStep();
    }
    emit QuestionChanged();
    emit Answered();
}

void RunSession::Close()
{
    TmrGo->stop();
    if (Sorter)
        Sorter->Close();
}

bool RunSession::WalkStill() const
{
    return phase == Phase::Paused || phase == Phase::LookingBack || phase == Phase::Finished;
}

TCanvas &RunSession::PictureOnView()
{
    if (phase == Phase::LookingBack)
        return history.Picture(history.OnView());
    return surface;
}

// One walk over the values, window-less, tells the history how many pauses
// the run has and the predictions what each pause will bring.
void RunSession::StartRun()
{
    const ValueSet run = NextRun();
    const QList<WalkPause> pauses = RunLookAhead::Of(run);
    history.Start(run, static_cast<qint32>(pauses.size()));
    overview.Start(pauses);
    round.Start(pauses);
    decisions.Start(pauses);
    feedback.clear();
    score.clear();
    emit QuestionChanged();
    SetPhase(Phase::Walking);
    Sorter->StartRun(run);
}

void RunSession::SelectStep(const WalkStep &step)
{
    announced = step;
    emit StepAnnounced(step);
}

void RunSession::PauseOnView(const CallState &call)
{
    history.Add(WalkPause{announced, call});
    SetPhase(Phase::Paused);
    emit EntryShown(true);
    round.PauseOnView(asking);
    decisions.PauseOnView(deciding);
    if (round.Open())
        feedback.clear();
    emit QuestionChanged();
}

// QTimer::start would restart a running period; the rhythm of a running
// timer is left alone. An open question or decision holds the timer until
// it is answered.
void RunSession::ArmTimer()
{
    if (!AutoStep || round.Open() || decisions.Open())
        TmrGo->stop();
    else if (!TmrGo->isActive())
        TmrGo->start();
}

void RunSession::StopTimer()
{
    TmrGo->stop();
}

void RunSession::ReloadValues()
{
    if (!settingsSource)
        return;
    const ValueSet next = settingsSource();
    Werte = next.Werte;
    AnzWerte = next.AnzWerte;
}

void RunSession::ShowRunFinished()
{
    history.Add(WalkPause{announced, CallState{}});
    SetPhase(Phase::Finished);
    emit EntryShown(true);
    // The answers of the decision that led here go with the walk.
    emit QuestionChanged();
}

void RunSession::SetPhase(Phase next)
{
    if (phase == next)
        return;
    phase = next;
    emit StateChanged();
}

void RunSession::CloseQuestion()
{
    if (!round.Open() && !decisions.Open())
        return;
    round.Close();
    decisions.Close();
    emit QuestionChanged();
}

// While an older entry is on view the run looks paused with its timer
// stopped; when the newest is on view again, the state of that moment
// returns: in a paused run the timer runs again as after a step.
void RunSession::PutOnView(qint32 index)
{
    history.Show(index);
    if (!history.NewestOnView()) {
        TmrGo->stop();
        CloseQuestion();
        SetPhase(Phase::LookingBack);
    } else if (EntryOnView().RunEnd()) {
        SetPhase(Phase::Finished);
    } else {
        SetPhase(Phase::Paused);
        ArmTimer();
    }
    emit EntryShown(false);
}
