#include "ChildNamed.h"
#include "ProgramRig.h"
#include "ServeUntil.h"
#include "TQuicksort.h"
#include "TestSeam.h"
#include "UEinstell.h"
#include "UMain.h"
#include "WalkRecorder.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

QString Describe(const TFeld &values, qint32 count)
{
    QStringList shown;
    for (qint32 i = 1; i <= count; ++i)
        shown << QString::number(values[i]);
    return shown.join(QLatin1Char(' '));
}

} // namespace

// Hundreds of runs one after the other in automatic mode, with the timer as
// fast as it goes, over random value sets of every size. Every run must show
// exactly the pauses of the walk recorded without any window: none skipped,
// none doubled.
class tst_Soak : public QObject
{
    Q_OBJECT

private slots:
    void automaticRunsShowEveryStep();
};

void tst_Soak::automaticRunsShowEveryStep()
{
    constexpr quint32 kSeed = 20261216;
    constexpr int kRuns = 300;
    QRandomGenerator random(kSeed);
    ProgramRig rig;
    TfrmMain &main = rig.Main();

    QList<StepView> atTicks;
    connect(&TestSeam::StepTimer(main.Session()), &QTimer::timeout, this,
            [&] { atTicks.append(rig.OnView()); });

    for (int run = 0; run < kRuns; ++run) {
        const qint32 count = 1 + run % TFeld::kCapacity;
        TFeld values;
        for (qint32 i = 1; i <= TFeld::kCapacity; ++i)
            values[i] = random.bounded(-20, 100);
        rig.Confirm(values, count, true);
        SetInterval(main, 0);
        atTicks.clear();

        const QString context = QStringLiteral("seed %1, run %2, values %3")
                                    .arg(kSeed)
                                    .arg(run)
                                    .arg(Describe(values, count));
        QTest::mouseClick(ChildNamed<QPushButton>(main, "cmdNext"), Qt::LeftButton);
        QVERIFY2(ServeUntil([&] {
                     return rig.RunFinished()
                         && ChildNamed<QPushButton>(main, "cmdEinstell")->isEnabled();
                 }),
                 qPrintable(QStringLiteral("not ended: ") + context));
        QVERIFY2(atTicks == RecordedPauses(values, count), qPrintable(context));
    }
    qInfo("%d automatic runs, each step checked", kRuns);
}

QTEST_MAIN(tst_Soak)
#include "tst_soak.moc"
