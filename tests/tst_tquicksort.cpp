#include "HandshakeLatch.h"
#include "RecordingListener.h"
#include "ServeUntil.h"
#include "TQuicksort.h"
#include "TestSeam.h"
#include "WalkRecorder.h"

#include <QtTest>

#include <memory>
#include <optional>

using State = StepGate::State;
using CloseAt = std::optional<HandshakePoint>;
Q_DECLARE_METATYPE(CloseAt)

namespace {

// The lines the worker selects at the start, the pivot and the end of a run.
constexpr qint32 kProcedureHead = 2;
constexpr qint32 kChoosePivot = 7;
constexpr qint32 kEnd = 20;

// A worker over a recording listener, with the worked example's values.
struct Rig
{
    RecordingListener listener;
    CountingDrawing drawing;
    std::unique_ptr<TQuicksort> sorter;
    ValueSet run{kWorkedExample, 3};

    Rig()
        : sorter(std::make_unique<TQuicksort>(listener, drawing))
    {
    }

    void Press() { PressStep(*sorter, run); }

    // One go-on of the step button, and the worker's next pause.
    bool StepTo(int pauses)
    {
        Press();
        return ServeUntil([&] { return listener.atPauses.size() == pauses; });
    }

    // Steps until the run has ended.
    bool RunToEnd()
    {
        const int runs = listener.runsEnded;
        while (listener.runsEnded == runs) {
            const auto pauses = listener.atPauses.size();
            Press();
            if (!ServeUntil(
                    [&] { return listener.atPauses.size() > pauses || listener.runsEnded > runs; }))
                return false;
        }
        return true;
    }
};

} // namespace

class tst_TQuicksort : public QObject
{
    Q_OBJECT

private slots:
    void runShowsEveryStepOfTheWalk();
    void endOfRunIsToldAroundTheGateGoingIdle();
    void startDuringARunIsRefused();
    void secondRunRepeatsTheFirst();
    void goOnWhileWorkingIsDropped();
    void goOnAfterTheStepIsShownIsKept();
    void twoGoOnsAtOnceMakeOneStep();
    void tickNeverStartsARun();
    void closeEndsPromptly_data();
    void closeEndsPromptly();
};

void tst_TQuicksort::runShowsEveryStepOfTheWalk()
{
    Rig rig;
    QVERIFY(rig.StepTo(1));
    QCOMPARE(rig.listener.current.line, kProcedureHead);
    QCOMPARE(rig.listener.current.text,
             QStringLiteral("Quicksort wird das erste mal aufgerufen, die Arbeit beginnt "));
    QCOMPARE(rig.drawing.Captions(), QList<QString>{QStringLiteral("QuickSort(1,3)")});
    QCOMPARE(TestSeam::GateState(*rig.sorter), State::Awaiting);

    QVERIFY(rig.RunToEnd());
    QVERIFY(rig.listener.atPauses == RecordedPauses(kWorkedExample, 3));
    // Each pause hands its complete drawing to the view, once, and tells
    // the listener which call, as it stands, the step belongs to.
    QCOMPARE(rig.drawing.Showings(), rig.listener.atPauses.size());
    WalkRecorder recorded;
    recorded.Walk(kWorkedExample, 3);
    const QList<PauseView> pauses = recorded.Pauses();
    QCOMPARE(rig.listener.callsAtPauses.size(), pauses.size());
    for (qsizetype i = 0; i < pauses.size(); ++i)
        QVERIFY2(rig.listener.callsAtPauses.at(i) == pauses.at(i).call,
                 qPrintable(QString::number(i)));
    QCOMPARE(rig.drawing.Captions(),
             (QList<QString>{QStringLiteral("QuickSort(1,3)"), QStringLiteral("QuickSort(2,3)")}));
}

// The listener hears of the end twice in the one hand-over: while the gate
// still refuses a start, and once it takes the next.
void tst_TQuicksort::endOfRunIsToldAroundTheGateGoingIdle()
{
    Rig rig;
    rig.listener.worker = rig.sorter.get();
    QVERIFY(rig.RunToEnd());
    QCOMPARE(rig.listener.current.line, kEnd);
    QCOMPARE(rig.listener.current.text, QStringLiteral("Array wurde komplett sortier !!!! "));
    QCOMPARE(rig.listener.runsEnding, 1);
    QCOMPARE(rig.listener.runsEnded, 1);
    QCOMPARE(rig.listener.gateAtEnding, State::Working);
    QCOMPARE(rig.listener.gateAtEnded, State::Idle);
    QCOMPARE(TestSeam::GateState(*rig.sorter), State::Idle);
}

// The values of a run stay as it started with them: a start asked for while
// it is under way is refused and changes nothing of it.
void tst_TQuicksort::startDuringARunIsRefused()
{
    Rig rig;
    QVERIFY(rig.StepTo(1));
    QVERIFY(!rig.sorter->StartRun({MakeValues({9, 8}), 2}));
    QCOMPARE(TestSeam::GateState(*rig.sorter), State::Awaiting);

    QVERIFY(rig.RunToEnd());
    QVERIFY(rig.listener.atPauses == RecordedPauses(kWorkedExample, 3));
}

void tst_TQuicksort::secondRunRepeatsTheFirst()
{
    Rig rig;
    QVERIFY(rig.RunToEnd());
    const auto first = rig.listener.atPauses;
    rig.listener.atPauses.clear();

    QVERIFY(rig.RunToEnd());
    QVERIFY(rig.listener.atPauses == first);
    QCOMPARE(rig.listener.runsEnded, 2);
}

// Held while drawing the first call's values, the worker is between two
// pauses: a click then is dropped, and the walk still stops at its first pause.
void tst_TQuicksort::goOnWhileWorkingIsDropped()
{
    HandshakeLatch latch(HandshakePoint::Drawing, 1, true); // outlives the worker
    Rig rig;
    rig.sorter->SetProbe(latch.Probe());
    rig.Press();
    QVERIFY(latch.WaitServingHandOvers());

    rig.Press();
    rig.sorter->ResumeStep();
    QCOMPARE(TestSeam::GateState(*rig.sorter), State::Working);
    latch.Release();

    QVERIFY(ServeUntil([&] { return latch.Count(HandshakePoint::PauseOnView) == 1; }));
    // Only a go-on can open the gate again: the worker waits at its first pause.
    QCOMPARE(TestSeam::GateState(*rig.sorter), State::Awaiting);
    QCOMPARE(rig.listener.atPauses.size(), 1);
}

// The step is on view but the worker has not started to wait yet: the click
// counts, and the worker goes on to the next step without another one.
void tst_TQuicksort::goOnAfterTheStepIsShownIsKept()
{
    HandshakeLatch latch(HandshakePoint::PauseOnView, 1, true); // outlives the worker
    Rig rig;
    rig.sorter->SetProbe(latch.Probe());
    rig.Press();
    QVERIFY(latch.WaitServingHandOvers());
    QVERIFY(ServeUntil([&] { return rig.listener.atPauses.size() == 1; }));

    rig.Press();
    latch.Release();

    QVERIFY(ServeUntil([&] { return rig.listener.atPauses.size() == 2; }));
    QCOMPARE(rig.listener.current.line, kChoosePivot);
}

// Held as the third pause comes on view, the worker shows that the two
// go-ons let it make exactly one step: the gate waits for the next go-on,
// none of the two is left over for it.
void tst_TQuicksort::twoGoOnsAtOnceMakeOneStep()
{
    HandshakeLatch thirdPause(HandshakePoint::PauseOnView, 3, true); // outlives the worker
    Rig rig;
    rig.sorter->SetProbe(thirdPause.Probe());
    QVERIFY(rig.StepTo(1));
    QVERIFY(rig.StepTo(2));

    rig.Press();
    rig.Press();
    QVERIFY(thirdPause.WaitServingHandOvers());
    QCOMPARE(TestSeam::GateState(*rig.sorter), State::Awaiting);
    QCOMPARE(rig.listener.atPauses.size(), 3);
    QVERIFY(rig.listener.atPauses.last() == RecordedPauses(kWorkedExample, 3).at(2));
    thirdPause.Release();
}

void tst_TQuicksort::tickNeverStartsARun()
{
    Rig rig;
    rig.sorter->ResumeStep();
    QCOMPARE(TestSeam::GateState(*rig.sorter), State::Idle);
    QCOMPARE(rig.listener.calls, 0);
}

void tst_TQuicksort::closeEndsPromptly_data()
{
    QTest::addColumn<CloseAt>("point");
    QTest::addColumn<bool>("hold");

    // No point: no run was started. The UI thread serves hand-overs while it
    // waits for the point. At a point of the worker it closes once the point
    // is reached, at the hand-over's serving from inside it, before the work
    // handed over has run.
    QTest::newRow("waiting to start") << CloseAt() << false;
    QTest::newRow("hand-over posted, not yet served")
        << CloseAt(HandshakePoint::HandOverServing) << false;
    QTest::newRow("drawing") << CloseAt(HandshakePoint::Drawing) << true;
    QTest::newRow("step shown, before the wait") << CloseAt(HandshakePoint::PauseOnView) << true;
    QTest::newRow("paused") << CloseAt(HandshakePoint::PauseOnView) << false;
}

// Wherever the worker is, Close returns with the thread joined, and nothing
// of the walk reaches the listener afterwards: not while it is still there,
// and not once it is gone.
void tst_TQuicksort::closeEndsPromptly()
{
    QFETCH(CloseAt, point);
    QFETCH(bool, hold);

    auto listener = std::make_unique<RecordingListener>();
    CountingDrawing drawing;
    TQuicksort sorter(*listener, drawing);

    int callsAtClose = -1;
    const auto close = [&] {
        sorter.Close();
        callsAtClose = listener->calls;
    };
    std::unique_ptr<HandshakeLatch> latch;
    if (point) {
        latch = std::make_unique<HandshakeLatch>(*point, 1, hold);
        if (*point == HandshakePoint::HandOverServing)
            latch->RunAtPoint(close);
        sorter.SetProbe(latch->Probe());
        QVERIFY(sorter.StartRun({kWorkedExample, 3}));
        QVERIFY(latch->WaitServingHandOvers());
        if (hold)
            latch->Release();
    }
    if (callsAtClose < 0)
        close();

    QVERIFY(sorter.isFinished());
    QCOMPARE(TestSeam::GateState(sorter), State::Closed);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(listener->calls, callsAtClose);

    // A hand-over still queued finds the gate closed and the listener gone.
    listener.reset();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QTEST_GUILESS_MAIN(tst_TQuicksort)
#include "tst_tquicksort.moc"
