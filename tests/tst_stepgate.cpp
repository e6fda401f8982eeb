/*
 * Checks a gate shared by a worker thread and the thread that steers it: which requests count in a
 * given state, and that closing releases a blocked worker. The state table runs on one thread, as
 * nothing in it has to block. The other tests with a worker start it through std::async and wait
 * on a promise it fulfils on its way into the blocking call; only then do they close the gate or
 * serve the hand-over.
 */
#include "StepGate.h"

#include <QtTest>

#include <future>

using State = StepGate::State;
Q_DECLARE_METATYPE(StepGate::State)

namespace {

// Brings a fresh gate into `state` the way the two threads do.
void Reach(StepGate &gate, State state)
{
    // One thread can play both parts: WaitForStart returns at once because the start was requested
    // before it. Awaiting is reached by way of Working, so the order of the calls matters.
    switch (state) {
    case State::Idle:
        return;
    case State::StartRequested:
        gate.RequestStart();
        return;
    case State::Working:
        gate.RequestStart();
        gate.WaitForStart();
        return;
    case State::Awaiting:
        Reach(gate, State::Working);
        gate.OpenForGoOn();
        return;
    case State::Closed:
        gate.Close();
        return;
    }
}

} // namespace

class tst_StepGate : public QObject
{
    Q_OBJECT

private slots:
    void requests_data();
    void requests();
    void closeWakesEveryWait_data();
    void closeWakesEveryWait();
    void goOnBeforeTheWorkerWaitsIsKept();
    void handOverRunsOnTheServingThread();
    void handOverAfterCloseNeverRuns();
};

// Which request counts in which state, and where it leads.
void tst_StepGate::requests_data()
{
    QTest::addColumn<State>("from");
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("counted");
    QTest::addColumn<State>("to");

    QTest::newRow("start between runs") << State::Idle << "start" << true << State::StartRequested;
    QTest::newRow("second start before the worker took it")
        << State::StartRequested << "start" << false << State::StartRequested;
    QTest::newRow("start while working") << State::Working << "start" << false << State::Working;
    QTest::newRow("start while a step is on view")
        << State::Awaiting << "start" << false << State::Awaiting;
    QTest::newRow("go-on between runs") << State::Idle << "goOn" << false << State::Idle;
    QTest::newRow("go-on while working") << State::Working << "goOn" << false << State::Working;
    QTest::newRow("go-on while a step is on view")
        << State::Awaiting << "goOn" << true << State::Working;
    QTest::newRow("go-on after close") << State::Closed << "goOn" << false << State::Closed;
    QTest::newRow("start after close") << State::Closed << "start" << false << State::Closed;
}

void tst_StepGate::requests()
{
    QFETCH(State, from);
    QFETCH(QString, request);
    QFETCH(bool, counted);
    QFETCH(State, to);

    StepGate gate;
    Reach(gate, from);
    QCOMPARE(gate.state(), from);
    const bool result = request == QLatin1String("start") ? gate.RequestStart() : gate.GoOn();
    QCOMPARE(result, counted);
    QCOMPARE(gate.state(), to);
}

void tst_StepGate::closeWakesEveryWait_data()
{
    QTest::addColumn<QString>("wait");
    QTest::newRow("waiting to start") << "start";
    QTest::newRow("waiting for a go-on") << "goOn";
    QTest::newRow("waiting for a hand-over") << "handOver";
}

void tst_StepGate::closeWakesEveryWait()
{
    QFETCH(QString, wait);

    StepGate gate;
    if (wait == QLatin1String("goOn"))
        Reach(gate, State::Awaiting);
    // Fulfilled before the worker blocks, so Close may come just ahead of the wait or during it;
    // both orders must give false.
    std::promise<void> posted;
    auto waiter = std::async(std::launch::async, [&] {
        if (wait == QLatin1String("start")) {
            posted.set_value();
            return gate.WaitForStart();
        }
        if (wait == QLatin1String("goOn")) {
            posted.set_value();
            return gate.WaitForGoOn();
        }
        // Nobody serves this hand-over: the second callable only signals that it was posted, which
        // leaves Close to end the call.
        return gate.HandOver([] {}, [&] { posted.set_value(); });
    });
    posted.get_future().wait();

    gate.Close();
    // get() blocks until the worker returns, so a wait that Close fails to wake shows as a hang,
    // not as a failed comparison.
    QCOMPARE(waiter.get(), false);
}

// The step on view is complete once the gate is open: a go-on given before
// the worker starts to wait lets it go on at once.
void tst_StepGate::goOnBeforeTheWorkerWaitsIsKept()
{
    StepGate gate;
    Reach(gate, State::Awaiting);
    QVERIFY(gate.GoOn());
    // The go-on has already moved the gate from Awaiting to Working. No other thread exists here,
    // so a wait that missed this would never return.
    QVERIFY(gate.WaitForGoOn());
    QCOMPARE(gate.state(), State::Working);
}

void tst_StepGate::handOverRunsOnTheServingThread()
{
    StepGate gate;
    Reach(gate, State::Working);
    std::promise<void> posted;
    // A default id belongs to no thread, so the last check also fails if the work never ran.
    std::thread::id ranOn;
    auto worker = std::async(std::launch::async, [&] {
        return gate.HandOver([&] { ranOn = std::this_thread::get_id(); },
                             [&] { posted.set_value(); });
    });
    // Serving before the work is posted could find nothing to run and leave the worker blocked.
    posted.get_future().wait();
    gate.ServeHandOver();

    QCOMPARE(worker.get(), true);
    QVERIFY(ranOn == std::this_thread::get_id());
}

void tst_StepGate::handOverAfterCloseNeverRuns()
{
    StepGate gate;
    Reach(gate, State::Working);
    std::promise<void> posted;
    bool ran = false;
    auto worker = std::async(std::launch::async, [&] {
        return gate.HandOver([&] { ran = true; }, [&] { posted.set_value(); });
    });
    posted.get_future().wait();
    gate.Close();
    QCOMPARE(worker.get(), false);

    // Plays a queued request that is served late, after the worker has already given up.
    gate.ServeHandOver();
    QVERIFY(!ran);
}

QTEST_GUILESS_MAIN(tst_StepGate)
#include "tst_stepgate.moc"
