#include "RecordingListener.h"
#include "ServeUntil.h"
#include "TQuicksort.h"
#include "TestSeam.h"
#include "WalkRecorder.h"

#include <QRandomGenerator>
#include <QTimer>
#include <QtTest>

using State = StepGate::State;

// Go-ons fired from the UI thread at random moments: from a timer of random
// short periods, and from inside the worker's hand-overs, before the step
// they hand over is complete. Only a go-on given while a finished step is on
// view may advance the walk, by exactly one step; every other one is dropped.
class tst_ClickStorm : public QObject
{
    Q_OBJECT

private slots:
    void everyCountedGoOnIsOneStep_data();
    void everyCountedGoOnIsOneStep();
};

void tst_ClickStorm::everyCountedGoOnIsOneStep_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 6; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

void tst_ClickStorm::everyCountedGoOnIsOneStep()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    TFeld values;
    const qint32 count = random.bounded(1, TFeld::kCapacity + 1);
    for (qint32 i = 1; i <= count; ++i)
        values[i] = random.bounded(-5, 6);

    RecordingListener listener;
    CountingDrawing drawing;
    TQuicksort sorter(listener, drawing);

    int counted = 0;
    int dropped = 0;
    // On the UI thread only the UI thread moves the gate into or out of
    // Awaiting, so the state seen right before a go-on decides whether it counts.
    auto goOn = [&] {
        if (TestSeam::GateState(sorter) == State::Awaiting)
            ++counted;
        else
            ++dropped;
        sorter.ResumeStep();
    };
    sorter.SetProbe([&](HandshakePoint point) {
        if (point == HandshakePoint::HandOverServing && random.bounded(2) == 0)
            goOn();
    });

    QTimer storm;
    QObject::connect(&storm, &QTimer::timeout, &storm, [&] {
        storm.setInterval(random.bounded(3));
        goOn();
    });
    QVERIFY(sorter.StartRun({values, count}));
    storm.start(0);
    QVERIFY(ServeUntil([&] { return listener.runsEnded == 1; }));
    storm.stop();

    const auto expected = RecordedPauses(values, count);
    QCOMPARE(listener.atPauses, expected);
    QCOMPARE(counted, expected.size());
    QVERIFY(dropped > 0);
}

QTEST_GUILESS_MAIN(tst_ClickStorm)
#include "tst_clickstorm.moc"
