#include "ChildNamed.h"
#include "OpenOf.h"
#include "PictureDescription.h"
#include "PredictionPanel.h"
#include "ProgramRig.h"
#include "RunLookAhead.h"
#include "ServeUntil.h"
#include "TQuicksort.h"
#include "TestSeam.h"
#include "UMain.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <memory>

using Phase = RunSession::Phase;

namespace {

// Actions per seed; each waits until the walk no longer works.
constexpr int kActions = 4000;

// The program in a rig, what the settings' OK was given last, the values of
// the run on view and what that run's walk shows at each pause.
struct Program
{
    std::unique_ptr<ProgramRig> rig = std::make_unique<ProgramRig>();
    // Drawn for the settings' OK; the next run walks them.
    ValueSet confirmed;
    bool automatic = false;
    ValueSet run;
    QList<WalkPause> pauses;
    bool endChecked = false;

    TfrmMain &Main() const { return rig->Main(); }
    RunSession &Session() const { return rig->Main().Session(); }
};

// Whether every call of the run left its part sorted as far as it sorts it
// itself. What each call promises is its partition: at the end of its
// loop, what lies left of PosL is not greater than the pivot, what lies
// right of PosR not smaller, and a part that gets no nested call is in order.
bool EveryCallPartitioned(const RunHistory &history)
{
    for (qint32 index = 0; index < history.Size(); ++index) {
        if (history.Entry(index).Step.Kind != StepKind::LoopEnds)
            continue;
        const CallState &call = history.Entry(index).Call;
        for (qint32 pos = call.GrenzeL; pos < call.PosL; ++pos) {
            if (call.F[pos] > call.Pivot)
                return false;
        }
        for (qint32 pos = call.PosR + 1; pos <= call.GrenzeR; ++pos) {
            if (call.F[pos] < call.Pivot)
                return false;
        }
        const bool nested = call.GrenzeL < call.PosR || call.PosL < call.GrenzeR;
        for (qint32 pos = call.GrenzeL + 1; !nested && pos <= call.GrenzeR; ++pos) {
            if (call.F[pos - 1] > call.F[pos])
                return false;
        }
    }
    return true;
}

bool SameValues(const ValueSet &a, const ValueSet &b)
{
    return a.AnzWerte == b.AnzWerte && a.Werte == b.Werte;
}

// Whether the run's array, as its last pause left it (the walk pauses after
// every exchange), holds the run's values in ascending order.
bool EndsSorted(const RunHistory &history, const ValueSet &run)
{
    if (history.Size() < 2)
        return false;
    const TFeld &F = history.Entry(history.Size() - 2).Call.F;
    QList<qint32> expected;
    QList<qint32> ended;
    for (qint32 pos = 1; pos <= run.AnzWerte; ++pos) {
        expected << run.Werte[pos];
        ended << F[pos];
    }
    std::sort(expected.begin(), expected.end());
    return ended == expected;
}

// What is on view before an action, to hold the action's effect against.
struct Before
{
    Phase phase;
    qint32 onView;
    qint32 size;
};

ValueSet RandomValues(QRandomGenerator &random)
{
    ValueSet run;
    run.AnzWerte = random.bounded(1, TFeld::kCapacity + 1);
    for (qint32 pos = 1; pos <= TFeld::kCapacity; ++pos)
        run.Werte[pos] = random.bounded(-3, 12);
    return run;
}

} // namespace

// Thousands of random actions on the program, each held to its own effect on
// the entry on view and the history, and followed by the checks that must
// hold whatever came before: what is on view is an entry of the run walked
// over the values confirmed, the buttons follow the phase, no question or
// decision is open over an older entry, the timer runs exactly when it
// should, and a run ends sorted.
class tst_SessionRandom : public QObject
{
    Q_OBJECT

private slots:
    void randomActionsKeepTheRules_data();
    void randomActionsKeepTheRules();

private:
    // How often the actions reached the states worth reaching, told at the
    // end of each seed so that a change that stops reaching them shows.
    struct Reached
    {
        int runsEnded = 0;
        int lookingBack = 0;
        int answered = 0;
        int decided = 0;
        int closed = 0;
    } reached;

    void Act(Program &program, QRandomGenerator &random);
    void Confirm(Program &program, QRandomGenerator &random);
    void Check(Program &program, const QByteArray &at);
};

void tst_SessionRandom::randomActionsKeepTheRules_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 2u, 3u})
        QTest::addRow("seed %u", seed) << seed;
}

void tst_SessionRandom::randomActionsKeepTheRules()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    reached = {};
    auto program = std::make_unique<Program>();
    Confirm(*program, random);
    for (int action = 0; action < kActions; ++action) {
        Act(*program, random);
        Check(*program, QByteArray::number(action));
        if (QTest::currentTestFailed())
            return;
        if (!program->Main().isVisible()) {
            // The rig sets the program's window references and clears them
            // when it goes: the old one goes first.
            program.reset();
            program = std::make_unique<Program>();
            Confirm(*program, random);
        }
    }
    qInfo("%d actions: %d runs ended, %d ending while looking back, %d answers, %d decisions, "
          "%d closes",
          kActions, reached.runsEnded, reached.lookingBack, reached.answered, reached.decided,
          reached.closed);
    QVERIFY(reached.runsEnded > 0 && reached.lookingBack > 0 && reached.answered > 0
            && reached.decided > 0);
}

void tst_SessionRandom::Confirm(Program &program, QRandomGenerator &random)
{
    program.confirmed = RandomValues(random);
    program.automatic = random.bounded(2) == 1;
    program.rig->Confirm(program.confirmed.Werte, program.confirmed.AnzWerte, program.automatic);
    // No tick comes by itself: the test ticks where the timer would.
    SetInterval(program.Main(), 60000);
}

void tst_SessionRandom::Act(Program &program, QRandomGenerator &random)
{
    TfrmMain &main = program.Main();
    RunSession &session = program.Session();
    const Before before{session.State().Current, session.History().OnView(),
                        session.History().Size()};
    const bool still = before.phase == Phase::Paused || before.phase == Phase::LookingBack
        || before.phase == Phase::Finished;
    // Where the action must leave the entry on view and the history's size.
    qint32 onView = before.onView;
    qint32 size = before.size;
    // A go-on at the newest pause: the next pause, or the end, comes on view.
    const auto onToTheNext = [&] {
        size = before.size + 1;
        onView = size - 1;
    };
    // A go-on while looking back: the next newer entry.
    const auto forwardByOne = [&] { onView = before.onView + 1; };
    const int roll = random.bounded(100);
    if (roll < 45) {
        if (session.State().CanConfigure) {
            QVERIFY2(SameValues(session.NextRun(), program.confirmed), "values of the next run");
            program.run = program.confirmed;
            program.pauses = RunLookAhead::Of(program.run);
            program.endChecked = false;
            size = 1;
            onView = 0;
        } else if (before.phase == Phase::LookingBack) {
            forwardByOne();
        } else {
            onToTheNext();
        }
        ChildNamed<QPushButton>(main, "cmdNext")->click();
    } else if (roll < 57) {
        if (still && before.onView > 0)
            onView = before.onView - 1;
        ChildNamed<QPushButton>(main, "cmdSchrittZurueck")->click();
    } else if (roll < 69) {
        if (before.phase == Phase::LookingBack)
            forwardByOne();
        else if (before.phase == Phase::Paused)
            onToTheNext();
        ChildNamed<QPushButton>(main, "cmdSchrittVor")->click();
    } else if (roll < 74) {
        if (before.size > 0) {
            const qint32 index = random.bounded(before.size);
            if (still)
                onView = index;
            session.ShowEntry(index);
        }
    } else if (roll < 82) {
        if (TestSeam::StepTimer(session).isActive()) {
            onToTheNext();
            TestSeam::Tick(session);
        }
    } else if (roll < 84) {
        ChildNamed<QCheckBox>(main, "chkVorhersagen")->click();
    } else if (roll < 86) {
        ChildNamed<QCheckBox>(main, "chkSelbstZerlegen")->click();
    } else if (roll < 95) {
        if (const auto &question = OpenOf(session, Aid::Predictions)) {
            const bool right = random.bounded(2) == 1;
            const qint32 chosen = right ? question->RightAnswer
                                        : (question->RightAnswer + 1) % question->Answers.size();
            TestSeam::AnswerButtons(main).at(chosen)->click();
            QVERIFY2(!OpenOf(session, Aid::Predictions), "a question answered stays open");
            ++reached.answered;
        } else if (const auto &decision = OpenOf(session, Aid::Decisions)) {
            const bool right = random.bounded(2) == 1;
            const qint32 chosen = right ? decision->RightAnswer
                                        : (decision->RightAnswer + 1) % decision->Answers.size();
            // Only a right decision lets the walk go on.
            if (right)
                onToTheNext();
            TestSeam::AnswerButtons(main).at(chosen)->click();
            ++reached.decided;
        }
    } else if (roll < 99) {
        if (ChildNamed<QPushButton>(main, "cmdEinstell")->isEnabled())
            Confirm(program, random);
    } else if (random.bounded(4) == 0) {
        main.close();
        ++reached.closed;
        QVERIFY(TestSeam::Worker(session)->isFinished());
        QVERIFY(!TestSeam::StepTimer(session).isActive());
        return;
    }
    QVERIFY(ServeUntil([&] { return session.State().Current != Phase::Walking; }));
    QCOMPARE(session.History().Size(), size);
    QCOMPARE(session.History().OnView(), onView);
}

void tst_SessionRandom::Check(Program &program, const QByteArray &at)
{
    if (!program.Main().isVisible())
        return;
    TfrmMain &main = program.Main();
    RunSession &session = program.Session();
    const Phase phase = session.State().Current;
    const bool betweenRuns = phase == Phase::Ready || phase == Phase::Finished;

    // The buttons follow the phase.
    QVERIFY2(ChildNamed<QPushButton>(main, "cmdNext")->isEnabled(), at);
    QCOMPARE(ChildNamed<QPushButton>(main, "cmdNext")->text(),
             betweenRuns ? QStringLiteral("Sortieren") : QStringLiteral("Nächster Schritt"));
    QCOMPARE(ChildNamed<QPushButton>(main, "cmdEinstell")->isEnabled(), betweenRuns);
    QCOMPARE(ChildNamed<QPushButton>(main, "cmdSchrittVor")->isEnabled(), !betweenRuns);
    QCOMPARE(ChildNamed<QPushButton>(main, "cmdSchrittZurueck")->isEnabled(),
             session.History().HasEntryOnView() && session.History().OnView() > 0);

    // What is on view is an entry of the run, its step, call and count.
    if (session.History().HasEntryOnView()) {
        const qint32 index = session.History().OnView();
        const bool end = index == program.pauses.size();
        const WalkPause expected
            = end ? WalkPause{{StepKind::RunEnds}, CallState{}} : program.pauses.at(index);
        QVERIFY2(session.History().EntryOnView() == expected, at);
        QCOMPARE(program.rig->OnView(), StepView::Of(expected.Step));
        QCOMPARE(ChildNamed<SurfaceView>(main, "ImgDarstell")->accessibleDescription(),
                 PictureDescription::Of(expected));
        QCOMPARE(
            ChildNamed<QLabel>(main, "lblSchrittzaehler")->text(),
            end ? QStringLiteral("Lauf beendet")
                : QStringLiteral("Schritt %1 von %2").arg(index + 1).arg(program.pauses.size()));
        QCOMPARE(phase == Phase::LookingBack, index + 1 < session.History().Size());
    }

    // No question over an older entry, a decision only at the newest pause,
    // never both, and the buttons of the open one are on view.
    if (phase == Phase::LookingBack)
        ++reached.lookingBack;
    const auto &question = OpenOf(session, Aid::Predictions);
    const auto &decision = OpenOf(session, Aid::Decisions);
    QVERIFY2(!(question && phase == Phase::LookingBack), at);
    QVERIFY2(!(decision && phase != Phase::Paused), at);
    QVERIFY2(!(question && decision), at);
    QVERIFY2(!(ChildNamed<QCheckBox>(main, "chkVorhersagen")->isChecked()
               && ChildNamed<QCheckBox>(main, "chkSelbstZerlegen")->isChecked()),
             at);
    QCOMPARE(TestSeam::AnswerButtons(main).size(),
             question ? question->Answers.size() : (decision ? decision->Answers.size() : 0));

    // The timer runs exactly at a paused newest entry in automatic mode
    // without an open question or decision.
    QCOMPARE(TestSeam::StepTimer(session).isActive(),
             program.automatic && phase == Phase::Paused && !question && !decision);

    // A run ends sorted, every call its own part, and the next run takes
    // the settings' values.
    if (phase == Phase::Finished && !program.endChecked) {
        program.endChecked = true;
        ++reached.runsEnded;
        QVERIFY2(EveryCallPartitioned(session.History()), at);
        QVERIFY2(EndsSorted(session.History(), program.run), at);
        QVERIFY2(SameValues(session.NextRun(), program.confirmed), at);
    }
}

QTEST_MAIN(tst_SessionRandom)
#include "tst_sessionrandom.moc"
