/*
 * Feeds StepInterval::Bounded speeds inside, on and far beyond its two bounds and compares the
 * interval that comes back. Each table row runs as a test of its own, so a failure is reported
 * under the row's name.
 */
#include "StepInterval.h"

#include <QtTest>

#include <limits>

// The step timer's interval stays within its bounds whatever speed it is given.
class tst_StepInterval : public QObject
{
    Q_OBJECT

private slots:
    void boundedWhateverTheSpeed_data();
    void boundedWhateverTheSpeed();
};

void tst_StepInterval::boundedWhateverTheSpeed_data()
{
    QTest::addColumn<int>("speedMs");
    QTest::addColumn<int>("intervalMs");

    // Both bounds belong to the range: 499 rises to 500 while 501 passes unchanged, and 20001
    // falls to 20000. Zero and negative speeds count as too short.
    QTest::newRow("a timer never set, 0 ms") << 0 << 500;
    QTest::newRow("negative") << -1 << 500;
    QTest::newRow("the lowest int") << std::numeric_limits<int>::min() << 500;
    QTest::newRow("just below the shortest") << 499 << 500;
    QTest::newRow("the shortest") << 500 << 500;
    QTest::newRow("just above the shortest") << 501 << 501;
    QTest::newRow("the dialog's speed at start") << 2000 << 2000;
    QTest::newRow("just below the longest") << 19999 << 19999;
    QTest::newRow("the longest") << 20000 << 20000;
    QTest::newRow("just above the longest") << 20001 << 20000;
    QTest::newRow("the highest int") << std::numeric_limits<int>::max() << 20000;
}

void tst_StepInterval::boundedWhateverTheSpeed()
{
    QFETCH(int, speedMs);
    QFETCH(int, intervalMs);

    QCOMPARE(StepInterval::Bounded(speedMs), intervalMs);
}

QTEST_GUILESS_MAIN(tst_StepInterval)
#include "tst_stepinterval.moc"
