/*
 * Runs a run session through short scripts and single calls, without a window, and compares its
 * phase, entry on view, step timer, questions, feedback and score with what is expected. Act turns
 * a script word into a call on the session and, where the walk may go on, serves events until it
 * has come to rest; without that wait the checks would read a session still walking. What a run
 * must show comes from outside the session: the pauses from RunLookAhead::Of, the pictures from a
 * PaintedWalk of the same values. A history holds one entry per pause and a last one for the run's
 * end, so entry numbers start at 0 and the end's number equals the number of pauses.
 */
#include "OpenOf.h"
#include "PaintedWalk.h"
#include "RunLookAhead.h"
#include "ServeUntil.h"
#include "SessionRig.h"
#include "StepTarget.h"
#include "SurfaceProbe.h"
#include "TestSeam.h"
#include "WalkRecorder.h"

#include <QTimer>
#include <QtTest>

// Makes the type usable as a column of the test tables, whose cells travel through Qt's meta-type
// system.
Q_DECLARE_METATYPE(StepSize)

using Phase = RunSession::Phase;
Q_DECLARE_METATYPE(TFeld)
using SurfaceProbe::PictureHash;

namespace {

// The entry of 3 1 2 at which the left scan of the first call begins: it
// asks where PosL stops.
constexpr qint32 kFirstQuestion = 4;

// Carries out one action of a script on the session. "go": the step button
// and the next pause; "fwd": "Schritt vor" (and the next pause, if the walk
// goes on); "back": "Schritt zurück"; "show:k": entry k; "tick": the step
// timer's tick, as it comes only while the timer runs; "end": the step
// button until the run has ended; "ask": predictions on; "decide": the
// learner's own decisions on; "right", "wrong": an answer to the open
// question or decision (and the next pause, if the walk goes on).
bool Act(SessionRig &rig, const QString &action)
{
    RunSession &session = rig.session;
    if (action == QLatin1String("go"))
        return rig.GoOnAndWait();
    // Where the step just shows a newer entry, or does nothing before the first run, the phase is
    // not Walking and the wait has nothing to wait for. Beyond the newest entry the walk goes on
    // and the wait lasts until it stands again.
    if (action == QLatin1String("fwd")) {
        session.Step(StepDirection::Forward);
        return ServeUntil([&] { return session.State().Current != Phase::Walking; });
    }
    if (action == QLatin1String("back")) {
        session.Step(StepDirection::Back);
        return true;
    }
    // The number follows the five characters of "show:", so "show:12" gives entry 12.
    if (action.startsWith(QLatin1String("show:"))) {
        session.ShowEntry(action.mid(5).toInt());
        return true;
    }
    if (action == QLatin1String("tick")) {
        // Fails the script when the timer stands, because a tick forced on a stopped timer would
        // move the walk in a way no running program can.
        if (!TestSeam::StepTimer(session).isActive())
            return false;
        TestSeam::Tick(session);
        return ServeUntil([&] { return session.State().WalkStill; });
    }
    if (action == QLatin1String("end"))
        return rig.RunToEnd();
    if (action == QLatin1String("ask")) {
        session.SetAidAsking(Aid::Predictions, true);
        return true;
    }
    if (action == QLatin1String("decide")) {
        session.SetAidAsking(Aid::Decisions, true);
        return true;
    }
    if (action == QLatin1String("right") || action == QLatin1String("wrong")) {
        // The decision is looked for first; at most one of the two is open, since switching one
        // aid on switches the other off.
        if (const auto &decision = OpenOf(session, Aid::Decisions)) {
            const qint32 right = decision->RightAnswer;
            // The wrong answer is the one after the right one, wrapping round at the end: with
            // three answers and the right one at 2, (2 + 1) % 3 picks 0. It needs at least two
            // answers to be wrong. A right answer sends the walk on, so the wait below covers it;
            // after a wrong one the phase stays Paused.
            session.Answer(
                action == QLatin1String("right") ? right : (right + 1) % decision->Answers.size());
            return ServeUntil([&] { return session.State().Current != Phase::Walking; });
        }
        // A prediction asks about a pause already reached, and answering it does not move the
        // walk, so this branch needs no wait. With nothing open the action fails, which shows a
        // script that answers at the wrong entry.
        const auto &question = OpenOf(session, Aid::Predictions);
        if (!question)
            return false;
        const qint32 right = question->RightAnswer;
        session.Answer(action == QLatin1String("right") ? right
                                                        : (right + 1) % question->Answers.size());
        return true;
    }
    return false;
}

// The picture of each entry of a run, as a walk step by step paints it:
// each pause's, then the end's. Nothing if the walk does not end.
QList<size_t> PicturesOfEveryEntry(const TFeld &values, int count)
{
    PaintedWalk painted;
    QList<size_t> pictures;
    // The callback returns false to let the walk go on, and the hash is taken inside it because
    // the next step paints over the same image. A true result from Walk means that it stopped
    // before its end, and the empty list then makes the caller's check fail.
    if (painted.Walk(values, count, [&](const PaintedWalk::Moment &) {
            pictures << PictureHash(painted.Image());
            return false;
        }))
        return {};
    // The end is no pause and gets no callback, so its picture is added after the walk; the list
    // is then as long as the history of a finished run.
    pictures << PictureHash(painted.Image());
    return pictures;
}

} // namespace

// The run session without any window: its phases, going back and forth
// through a run's entries, the step timer, and the questions it asks.
class tst_RunSession : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test fills the table from the slot ending in _data and then runs the slot of the same
    // name once per row. The two names must keep matching, and the columns must keep the names and
    // types that QFETCH asks for.
    void actionsLeadToTheirPhase_data();
    void actionsLeadToTheirPhase();
    void entryOnViewIsWhatTheRunShowedThere_data();
    void entryOnViewIsWhatTheRunShowedThere();
    void eachEntryIsToldOnce_data();
    void eachEntryIsToldOnce();
    void endOfRunReloadsTheSettings();
    void editedSettingsWaitForOk();
    void stepForwardWalksOnToTheTarget_data();
    void stepForwardWalksOnToTheTarget();
    void timerKeepsToItsBounds_data();
    void timerKeepsToItsBounds();
    void closedWorkerStartsNoRun();
    void decisionsHoldTheWalk_data();
    void decisionsHoldTheWalk();
    void rightDecisionsAloneSortTheRun_data();
    void rightDecisionsAloneSortTheRun();
};

// A row starts from a fresh session, plays its script and names the state expected after the last
// action. Since a run's first "go" shows entry 0, n of them from the start lead to entry n - 1.
void tst_RunSession::actionsLeadToTheirPhase_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QString>("script");
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<int>("onView"); // the entry on view, -1 for none
    QTest::addColumn<bool>("timer");
    QTest::addColumn<bool>("question");

    const QString newest = QString::number(kFirstQuestion);
    // The script is empty because the test itself presses the step button once when no settings
    // were confirmed.
    QTest::newRow("no settings yet: the step button starts nothing")
        << false << false << "" << Phase::Ready << -1 << false << false;
    QTest::newRow("the first go-on starts the run at its first pause")
        << true << false << "go" << Phase::Paused << 0 << false << false;
    QTest::newRow("manual mode: the timer never runs")
        << true << false << "go go go" << Phase::Paused << 2 << false << false;
    QTest::newRow("automatic mode: the timer runs at each pause")
        << true << true << "go go" << Phase::Paused << 1 << true << false;
    QTest::newRow("a tick goes on by one pause")
        << true << true << "go tick tick" << Phase::Paused << 2 << true << false;
    QTest::newRow("back: looking back with the timer stopped")
        << true << true << "go go go back" << Phase::LookingBack << 1 << false << false;
    // Three times "go" makes entry 2 the newest, two steps back show entry 0, and the button then
    // shows entry 1. That is still older than 2, so the session keeps looking back and the walk
    // does not move.
    QTest::newRow("the step button while looking back shows the newer entry")
        << true << true << "go go go back back go" << Phase::LookingBack << 1 << false << false;
    QTest::newRow("forward to the newest: paused again, the timer armed")
        << true << true << "go go go back fwd" << Phase::Paused << 2 << true << false;
    QTest::newRow("Schritt vor at the newest goes on through the run")
        << true << false << "go fwd fwd" << Phase::Paused << 2 << false << false;
    QTest::newRow("Schritt vor before the first run starts none")
        << true << false << "fwd" << Phase::Ready << -1 << false << false;
    // The run of 3 1 2 has 24 pauses, entries 0 to 23, so entry 24 is its end.
    QTest::newRow("Schritt vor after the end starts no run")
        << true << false << "end fwd" << Phase::Finished << 24 << false << false;
    QTest::newRow("any entry by its number, then the newest")
        << true << true << "go go go go show:1" << Phase::LookingBack << 1 << false << false;
    QTest::newRow("the newest by its number: paused, the timer armed")
        << true << true << "go go go go show:1 show:3" << Phase::Paused << 3 << true << false;
    // Two steps back from entry 24 show 22 and two forward show 24 again. Reaching the newest
    // entry of a run that has ended must give Finished, not Paused, and must not arm the timer.
    QTest::newRow("back and forth at the end: finished, no timer")
        << true << true << "end back back fwd fwd" << Phase::Finished << 24 << false << false;
    // The history begins anew with the run, so the entry on view falls from 24 to 0.
    QTest::newRow("the step button after the end starts the next run")
        << true << false << "end go" << Phase::Paused << 0 << false << false;
    // The fifth "go" reaches entry 4, the first that asks. In automatic mode the timer would run
    // there, were the question not open.
    QTest::newRow("an open question holds the timer")
        << true << true << "ask go go go go go" << Phase::Paused << kFirstQuestion << false << true;
    QTest::newRow("a right answer lets the timer run again")
        << true << true << "ask go go go go go right" << Phase::Paused << kFirstQuestion << true
        << false;
    // A prediction takes one answer, right or wrong, and is then closed. A decision behaves
    // differently: it stays open until it is answered right.
    QTest::newRow("a wrong answer too: the question is answered")
        << true << true << "ask go go go go go wrong" << Phase::Paused << kFirstQuestion << true
        << false;
    QTest::newRow("looking back closes the question unanswered")
        << true << true << "ask go go go go go back" << Phase::LookingBack << kFirstQuestion - 1
        << false << false;
    // The step back to entry 3 has closed the question for good; the return to entry 4 is no live
    // pause, so nothing holds the timer any more.
    QTest::newRow("it does not open again on the newest")
        << true << true << "ask go go go go go back fwd" << Phase::Paused << kFirstQuestion << true
        << false;
    QTest::newRow("going on closes the question, and the next pause asks none")
        << true << true << "ask go go go go go go" << Phase::Paused << kFirstQuestion + 1 << true
        << false;
    QTest::newRow("questions are asked only at live pauses, never by looking")
        << true << true << "ask go go go go go back show:" + newest << Phase::Paused
        << kFirstQuestion << true << false;
}

// Shared by every row: the session is set up, the script is played, and the state is read once at
// the end. A failing action is reported by its own word.
void tst_RunSession::actionsLeadToTheirPhase()
{
    QFETCH(bool, confirmed);
    QFETCH(bool, automatic);
    QFETCH(QString, script);
    QFETCH(Phase, phase);
    QFETCH(int, onView);
    QFETCH(bool, timer);
    QFETCH(bool, question);

    SessionRig rig;
    // Without confirmed settings GoOn is called directly, because no pause will follow that a
    // waiting call could reach.
    if (confirmed)
        rig.Confirm({kWorkedExample, 3}, automatic);
    else
        rig.session.GoOn();
    // Empty parts are skipped so that an empty script means no action; kept, they would give one
    // empty word, which Act refuses.
    const QStringList actions = script.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &action : actions)
        QVERIFY2(Act(rig, action), qPrintable(action));

    RunSession &session = rig.session;
    QCOMPARE(session.State().Current, phase);
    // OnView is asked only when there is an entry on view; -1 stands for none and cannot be
    // mistaken for entry 0.
    QCOMPARE(session.History().HasEntryOnView() ? session.History().OnView() : -1, onView);
    QCOMPARE(TestSeam::StepTimer(session).isActive(), timer);
    QCOMPARE(OpenOf(session, Aid::Predictions).has_value(), question);
    // Starting depends on confirmed settings alone, whatever the phase, while the settings can be
    // opened only between runs, in Ready or Finished.
    QCOMPARE(session.State().CanStart, confirmed);
    QCOMPARE(session.State().CanConfigure, phase == Phase::Ready || phase == Phase::Finished);
}

void tst_RunSession::entryOnViewIsWhatTheRunShowedThere_data()
{
    QTest::addColumn<TFeld>("values");
    QTest::addColumn<int>("count");

    QTest::newRow("worked example 3 1 2") << kWorkedExample << 3;
    QTest::newRow("five values over two levels") << kFiveValues << 5;
    QTest::newRow("one value") << MakeValues({-4}) << 1;
    QTest::newRow("ten values, nine levels deep") << kDeepest << 10;
}

// After the run, every entry shown again (from the last to the first, then
// scattered) is the step the walk showed at that pause, of the call as it
// stood, in the picture painted there.
void tst_RunSession::entryOnViewIsWhatTheRunShowedThere()
{
    QFETCH(TFeld, values);
    QFETCH(int, count);

    const QList<size_t> pictures = PicturesOfEveryEntry(values, count);
    QVERIFY(!pictures.isEmpty());
    const QList<WalkPause> pauses = RunLookAhead::Of({values, count});

    SessionRig rig;
    rig.Confirm({values, count}, false);
    QVERIFY(rig.RunToEnd());
    RunSession &session = rig.session;
    // One entry more than there are pauses: the last belongs to the run's end.
    QCOMPARE(session.History().Size(), pauses.size() + 1);
    QCOMPARE(session.History().PauseCount(), pauses.size());

    const qint32 size = session.History().Size();
    // Begins at the last but one, because the end is already on view after the run.
    QList<qint32> order;
    for (qint32 index = size - 2; index >= 0; --index)
        order << index;
    // Scatters the order so that neighbours in time are not neighbours in the run: with 25 entries
    // it goes 0, 12, 24, 11, 23 and so on. As 37 is prime, each entry comes once unless the size
    // is a multiple of 37.
    for (qint32 index = 0; index < size; ++index)
        order << (index * 37) % size;
    // Has to stay last: the check after the loop needs the newest entry on view.
    order << size - 1;
    for (const qint32 index : std::as_const(order)) {
        session.ShowEntry(index);
        const QByteArray at = QByteArray::number(index);
        QCOMPARE(session.History().OnView(), index);
        // The end has no pause in the look-ahead to be compared with, so it is known by its RunEnd
        // mark instead.
        if (index < pauses.size())
            QVERIFY2(session.History().EntryOnView() == pauses.at(index), at);
        else
            QVERIFY2(session.History().EntryOnView().RunEnd(), at);
        QVERIFY2(PictureHash(session.PictureOnView().Image()) == pictures.at(index), at);
        QCOMPARE(session.State().Current, index == size - 1 ? Phase::Finished : Phase::LookingBack);
    }
    // Compares addresses, not pixels: on the newest entry the session hands out the live canvas
    // itself and no copy painted from the history.
    QCOMPARE(&session.PictureOnView(), &rig.canvas);
}

void tst_RunSession::eachEntryIsToldOnce_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("stepsShown"); // -1: any number of announcements
    QTest::addColumn<int>("entriesShown");
    QTest::addColumn<int>("stateChanges");

    // The script sets the scene and is not counted; the numbers are the signals sent during the
    // last action alone. Here the state changes twice, to Walking and then to Paused.
    QTest::newRow("a go-on: walking, then paused at the next entry") << "go go"
                                                                     << "go" << -1 << 1 << 2;
    QTest::newRow("back from the newest: looking back") << "go go go"
                                                        << "back" << 1 << 1 << 1;
    // From entry 2 to entry 1 of 0 to 3: both have an older and a newer neighbour, so no button
    // changes and the state is not told again.
    QTest::newRow("back between older entries: nothing usable changes") << "go go go go back"
                                                                        << "back" << 1 << 1 << 0;
    QTest::newRow("back to the first entry: back no longer usable") << "go go go back"
                                                                    << "back" << 1 << 1 << 1;
    QTest::newRow("the newest by its number: paused again") << "go go go back"
                                                            << "show:2" << 1 << 1 << 1;
    // From entry 0 there are 24 more entries, 1 to 24, and each brings two state changes, into the
    // walk and out of it, which makes 48.
    QTest::newRow("the run's end") << "go"
                                   << "end" << -1 << 24 << 48;
}

// What the windows follow comes once per change: the step's text, the
// entry, and the state when anything usable changes.
void tst_RunSession::eachEntryIsToldOnce()
{
    QFETCH(QString, script);
    QFETCH(QString, last);
    QFETCH(int, stepsShown);
    QFETCH(int, entriesShown);
    QFETCH(int, stateChanges);

    SessionRig rig;
    rig.Confirm({kWorkedExample, 3}, false);
    for (const QString &action : script.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        QVERIFY2(Act(rig, action), qPrintable(action));
    // The spies are made after the script, so that the signals of the preparation are not counted.
    QSignalSpy steps(&rig.session, &RunSession::StepShown);
    QSignalSpy entries(&rig.session, &RunSession::EntryShown);
    QSignalSpy states(&rig.session, &RunSession::StateChanged);
    QVERIFY(Act(rig, last));
    if (stepsShown >= 0)
        QCOMPARE(steps.size(), stepsShown);
    QCOMPARE(entries.size(), entriesShown);
    QCOMPARE(states.size(), stateChanges);
}

// The end of a run takes the values the settings hold then, for the next.
void tst_RunSession::endOfRunReloadsTheSettings()
{
    SessionRig rig;
    rig.Confirm({kWorkedExample, 3}, false);
    QVERIFY(rig.GoOnAndWait());
    // Edited in the middle of a run and without an OK: the run goes on with 3 1 2, and its end
    // takes over the two new values.
    rig.session.EditSettings({MakeValues({9, 8}), 2});
    QVERIFY(rig.RunToEnd());
    QCOMPARE(rig.session.NextRun().AnzWerte, 2);
    QVERIFY(rig.session.NextRun().Werte == MakeValues({9, 8}));

    // The button pressed after the end starts the next run, and the number of its pauses shows
    // that it walked 9 8 and not the old values.
    QVERIFY(rig.RunToEnd());
    QCOMPARE(rig.session.History().PauseCount(), RunLookAhead::Of({MakeValues({9, 8}), 2}).size());
}

// A go-on after the session has closed its worker starts nothing: the
// session stays between runs and begins no history of a run.
void tst_RunSession::closedWorkerStartsNoRun()
{
    SessionRig rig;
    rig.Confirm({kWorkedExample, 3}, true);
    rig.session.Close();
    QSignalSpy questions(&rig.session, &RunSession::QuestionChanged);
    rig.session.GoOn();
    QCOMPARE(rig.session.State().Current, Phase::Ready);
    QVERIFY(rig.session.State().CanConfigure);
    // Beginning a run would have given the history its number of pauses, so 0 shows that none was
    // begun.
    QCOMPARE(rig.session.History().PauseCount(), 0);
    QCOMPARE(questions.size(), 0);
}

// The settings' values change what the next run walks only at OK; an edit
// that changes nothing is told nowhere, and ready values chosen are told as
// chosen, not as edited.
void tst_RunSession::editedSettingsWaitForOk()
{
    SessionRig rig;
    RunSession &session = rig.session;
    QSignalSpy edited(&session, &RunSession::ValuesChanged);
    QSignalSpy chosen(&session, &RunSession::ValuesChosen);
    session.EditSettings({MakeValues({5, 4}), 2});
    // The same values a second time: the count of one below holds only if the session compares
    // before it tells.
    session.EditSettings({MakeValues({5, 4}), 2});
    QCOMPARE(edited.size(), 1);
    QCOMPARE(session.NextRun().AnzWerte, 0);
    QVERIFY(!session.State().CanStart);

    session.Configure();
    QVERIFY(session.State().CanStart);
    QCOMPARE(session.NextRun().AnzWerte, 2);
    QVERIFY(session.NextRun().Werte == MakeValues({5, 4}));

    // Ready values need no OK: they reach the next run and the settings at once, and the count of
    // edits stays at one.
    session.ChooseValues({MakeValues({1, 2}), 2});
    QCOMPARE(edited.size(), 1);
    QCOMPARE(chosen.size(), 1);
    QVERIFY(session.NextRun().Werte == MakeValues({1, 2}));
    QVERIFY(session.SettingsValues().Werte == MakeValues({1, 2}));
}

void tst_RunSession::stepForwardWalksOnToTheTarget_data()
{
    QTest::addColumn<TFeld>("values");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("start");
    QTest::addColumn<StepSize>("size");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<bool>("asking");

    QTest::newRow("whole run from the first pause of the deepest ten, asking")
        << kDeepest << 10 << 0 << StepSize::WholeRun << false << true;
    QTest::newRow("partition from the first pause of the deepest ten, automatic, asking")
        << kDeepest << 10 << 0 << StepSize::Partition << true << true;
    QTest::newRow("call from entry 30 of the deepest ten, automatic")
        << kDeepest << 10 << 30 << StepSize::Call << true << false;
    QTest::newRow("partition from entry 6 of five values")
        << kFiveValues << 5 << 6 << StepSize::Partition << false << false;
}

// Beyond the newest entry "Schritt vor" walks on to its target in one go:
// every pause passed is in the history as the walk showed it, only the
// target is shown and told, no question of a pause passed opens, and in
// automatic mode the timer runs at the target. One single step back then
// shows the pause before the target as a walk step by step painted it.
void tst_RunSession::stepForwardWalksOnToTheTarget()
{
    QFETCH(TFeld, values);
    QFETCH(int, count);
    QFETCH(int, start);
    QFETCH(StepSize, size);
    QFETCH(bool, automatic);
    QFETCH(bool, asking);

    const QList<size_t> pictures = PicturesOfEveryEntry(values, count);
    QVERIFY(!pictures.isEmpty());
    const QList<WalkPause> pauses = RunLookAhead::Of({values, count});
    const qint32 target = StepTarget::Of(pauses, start, size, StepDirection::Forward);
    // Guards the row itself: with a target just one entry on, a plain single step would pass the
    // test too.
    QVERIFY(target > start + 1);

    SessionRig rig;
    RunSession &session = rig.session;
    rig.Confirm({values, count}, automatic);
    session.SetAidAsking(Aid::Predictions, asking);
    // Walks to the start before the step size is set, so that the size under test applies to the
    // one step that follows.
    QVERIFY(rig.WalkTo(start));
    session.SetPace(automatic, size);
    QSignalSpy steps(&session, &RunSession::StepShown);
    QSignalSpy entries(&session, &RunSession::EntryShown);
    QList<qint32> askedAt;
    // Notes the newest entry at each moment a question is open. Signals that tell of a closed
    // question are left out, as they say nothing about where one was asked.
    connect(&session, &RunSession::QuestionChanged, &session, [&] {
        if (session.Aids().OpenQuestion())
            askedAt << session.History().Size() - 1;
    });
    session.Step(StepDirection::Forward);
    QVERIFY(ServeUntil([&] { return session.State().Current != Phase::Walking; }));

    // The pauses passed count as entries although they were not shown: from entry 0 to the target
    // there are target + 1.
    QCOMPARE(session.History().Size(), target + 1);
    QCOMPARE(session.History().OnView(), target);
    // Bounded by both lengths, because the target may be the run's end, which has no pause in the
    // list.
    for (qint32 index = 0; index < pauses.size() && index <= target; ++index)
        QVERIFY2(session.History().Entry(index) == pauses.at(index), QByteArray::number(index));
    QCOMPARE(session.History().EntryOnView().RunEnd(), target == pauses.size());
    QCOMPARE(steps.size(), 1);
    QCOMPARE(entries.size(), 1);
    // Permits no question at all, since the target need not be a pause that asks, but forbids one
    // at any pause passed.
    for (const qint32 at : std::as_const(askedAt))
        QCOMPARE(at, target);
    // Three things must come together for the timer to run: automatic mode, a target before the
    // end, and nothing open there that waits for an answer.
    QCOMPARE(TestSeam::StepTimer(session).isActive(),
             automatic && target < pauses.size() && !session.Aids().AnyOpen());
    QVERIFY(PictureHash(session.PictureOnView().Image()) == pictures.at(target));

    // Back to single steps, or the step back would jump by the large size. The entry before the
    // target was passed without being shown, so its picture has to come from the history.
    session.SetPace(automatic, StepSize::Single);
    session.Step(StepDirection::Back);
    QCOMPARE(session.History().OnView(), target - 1);
    QVERIFY(PictureHash(session.PictureOnView().Image()) == pictures.at(target - 1));
}

void tst_RunSession::timerKeepsToItsBounds_data()
{
    QTest::addColumn<int>("speedMs");
    QTest::addColumn<int>("intervalMs");

    // Speeds are held between 500 and 20000 ms; the rows lie on both bounds and beyond them, with
    // 499 as the nearest value that must still be raised.
    QTest::newRow("none at all") << 0 << 500;
    QTest::newRow("below the shortest") << 499 << 500;
    QTest::newRow("negative") << -2000 << 500;
    QTest::newRow("the shortest") << 500 << 500;
    QTest::newRow("the longest") << 20000 << 20000;
    QTest::newRow("a minute") << 60000 << 20000;
}

// Whatever speed reaches the session, a run steps no faster than a learner
// reads and no slower than a run seems alive, at the OK as with ready values.
void tst_RunSession::timerKeepsToItsBounds()
{
    QFETCH(int, speedMs);
    QFETCH(int, intervalMs);

    // Both ways of taking over the settings, the OK and the choice of ready values, have to bound
    // the speed, so each gets a fresh session.
    for (const bool chosen : {false, true}) {
        SessionRig rig;
        RunSession &session = rig.session;
        session.EditSettings({MakeValues({2, 1}), 2});
        session.EditPacing(true, speedMs);
        if (chosen)
            session.ChooseValues({MakeValues({1, 2}), 2});
        else
            session.Configure();
        // The timer is armed at a pause, so its interval is read only after the first one is
        // reached.
        QVERIFY(rig.GoOnAndWait());
        QVERIFY(TestSeam::StepTimer(session).isActive());
        QCOMPARE(TestSeam::StepTimer(session).interval(), intervalMs);
    }
}

void tst_RunSession::decisionsHoldTheWalk_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<int>("onView");
    QTest::addColumn<bool>("timer");
    QTest::addColumn<bool>("question");
    QTest::addColumn<bool>("decision");
    QTest::addColumn<QString>("feedback");
    QTest::addColumn<QString>("score");

    // 3 1 2 in automatic mode. After entry 4 the learner decides that PosL
    // stays at F[1] = 3; entry 5 asks nothing; after entry 6 PosR moves on.
    const QString toFirst = QStringLiteral("decide go go go go go");
    // The same explanation follows a right and a wrong answer; only the words in front of it
    // differ.
    const QString stays = QStringLiteral(
        "F[1] = 3 ist nicht kleiner als das Pivotelement 1, also bleibt PosL stehen.");
    const QString wrong = QStringLiteral("Leider nicht. ") + stays;
    const QString right = QStringLiteral("Richtig! ") + stays;
    const QString once = QStringLiteral("Selbst zerlegt: 1 von 1 auf Anhieb richtig");
    const QString notAtOnce = QStringLiteral("Selbst zerlegt: 0 von 1 auf Anhieb richtig");
    QTest::newRow("an open decision holds the walk and the timer")
        << toFirst << Phase::Paused << 4 << false << false << true << ""
        << "";
    QTest::newRow("a wrong answer: the walk stays, the decision stays open")
        << toFirst + " wrong" << Phase::Paused << 4 << false << false << true << wrong << notAtOnce;
    // The second, right answer moves the walk from entry 4 to 5 but leaves the score at 0 of 1, as
    // the first answer was the one counted.
    QTest::newRow("then the right one: on by one step, the first answer counted")
        << toFirst + " wrong right" << Phase::Paused << 5 << true << false << false << right
        << notAtOnce;
    QTest::newRow("right at once: on by one step")
        << toFirst + " right" << Phase::Paused << 5 << true << false << false << right << once;
    // Entry 6 opens the second decision. It is not counted before it is answered, so the score
    // still says 1 of 1.
    QTest::newRow("the feedback stays while the next decision opens")
        << toFirst + " right go" << Phase::Paused << 6 << false << false << true << right << once;
    // A decision closed without an answer leaves no trace: no feedback, and no score of 0 of 1.
    QTest::newRow("the step button goes on and closes it unanswered")
        << toFirst + " go" << Phase::Paused << 5 << true << false << false << ""
        << "";
    QTest::newRow("looking back closes it unanswered")
        << toFirst + " back" << Phase::LookingBack << 3 << false << false << false << ""
        << "";
    QTest::newRow("it does not open again on the newest")
        << toFirst + " back fwd" << Phase::Paused << 4 << true << false << false << ""
        << "";
    QTest::newRow("decisions are made only at live pauses, never by looking")
        << toFirst + " back show:4" << Phase::Paused << 4 << true << false << false << ""
        << "";
    // Entry 4 would ask if it were reached with decisions on. Switching them on there comes too
    // late for it, and the timer goes on running.
    QTest::newRow("ticked at a pause that decides, from the next pause on")
        << "go go go go go decide" << Phase::Paused << 4 << true << false << false << ""
        << "";
    QTest::newRow("deciding stops the predictions")
        << "ask " + toFirst << Phase::Paused << 4 << false << false << true << ""
        << "";
    QTest::newRow("asking stops the decisions")
        << "decide ask go go go go go" << Phase::Paused << 4 << false << true << false << ""
        << "";
    // The button closes the decisions left on the way to the end. The new run begins with empty
    // texts although decisions are still on.
    QTest::newRow("a new run clears the feedback and the score")
        << toFirst + " right end go" << Phase::Paused << 0 << true << false << false << ""
        << "";
}

void tst_RunSession::decisionsHoldTheWalk()
{
    QFETCH(QString, script);
    QFETCH(Phase, phase);
    QFETCH(int, onView);
    QFETCH(bool, timer);
    QFETCH(bool, question);
    QFETCH(bool, decision);
    QFETCH(QString, feedback);
    QFETCH(QString, score);

    SessionRig rig;
    rig.Confirm({kWorkedExample, 3}, true);
    const QStringList actions = script.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &action : actions)
        QVERIFY2(Act(rig, action), qPrintable(action));

    RunSession &session = rig.session;
    // Feedback and score are compared as whole texts, so a change of wording in the session needs
    // the same change in the table.
    QCOMPARE(session.State().Current, phase);
    QCOMPARE(session.History().OnView(), onView);
    QCOMPARE(TestSeam::StepTimer(session).isActive(), timer);
    QCOMPARE(OpenOf(session, Aid::Predictions).has_value(), question);
    QCOMPARE(OpenOf(session, Aid::Decisions).has_value(), decision);
    QCOMPARE(session.Aids().Feedback(), feedback);
    QCOMPARE(session.Aids().Score(), score);
}

void tst_RunSession::rightDecisionsAloneSortTheRun_data()
{
    QTest::addColumn<TFeld>("values");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("decisions");

    QTest::newRow("worked example 3 1 2") << kWorkedExample << 3 << 11;
    QTest::newRow("one value") << MakeValues({-4}) << 1 << 5;
}

// In automatic mode, with the timer's period long past at each decision:
// every right answer, and nothing else, takes the walk through the whole
// run, which is the run the walk shows without any decision.
void tst_RunSession::rightDecisionsAloneSortTheRun()
{
    QFETCH(TFeld, values);
    QFETCH(int, count);
    QFETCH(int, decisions);

    SessionRig rig;
    rig.Confirm({values, count}, true, 1);
    RunSession &session = rig.session;
    session.SetAidAsking(Aid::Decisions, true);
    qint32 decided = 0;
    // The one press of the step button in this test; from here the timer and the right answers
    // carry the run.
    QVERIFY(rig.GoOnAndWait());
    // A turn answers the open decision, if there is one, and then waits for the next or for the
    // end. Between decisions it is the timer that walks on, which is why automatic mode is needed.
    while (session.State().Current != Phase::Finished) {
        if (OpenOf(session, Aid::Decisions)) {
            QVERIFY(!TestSeam::StepTimer(session).isActive());
            // The answer must have closed this decision when the call returns; otherwise the wait
            // could end on the same one and count it twice, which the comparison with the table
            // would show.
            session.Answer(OpenOf(session, Aid::Decisions)->RightAnswer);
            ++decided;
        }
        QVERIFY(ServeUntil([&] {
            return OpenOf(session, Aid::Decisions).has_value()
                || session.State().Current == Phase::Finished;
        }));
    }
    QCOMPARE(decided, decisions);
    // One arg call fills both places, because QString replaces every occurrence of the same
    // marker: 11 gives "11 von 11".
    QCOMPARE(session.Aids().Score(),
             QStringLiteral("Selbst zerlegt: %1 von %1 auf Anhieb richtig").arg(decisions));
    const QList<WalkPause> pauses = RunLookAhead::Of({values, count});
    QCOMPARE(session.History().Size(), pauses.size() + 1);
    // The decisions may hold the walk but not alter it: entry by entry the history equals the run
    // looked ahead without them.
    for (qint32 index = 0; index < pauses.size(); ++index)
        QVERIFY(session.History().Entry(index) == pauses.at(index));
}

QTEST_MAIN(tst_RunSession)
#include "tst_runsession.moc"
