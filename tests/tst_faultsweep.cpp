#include "HandshakeLatch.h"
#include "ProgramRig.h"
#include "ServeUntil.h"
#include "TQuicksort.h"
#include "UInfo.h"
#include "UMain.h"
#include "WalkRecorder.h"

#include <QtTest>

using State = StepGate::State;

namespace {

const TFeld kTenValues = MakeValues({1, 4, 6, 8, 10, 5, 3, 7, 2, 9});

enum class Pacing { Manual, Automatic, AutomaticBehindDialog };

// Serves the worker's hand-overs, pressing the step button at every pause
// in manual mode, until `done` holds.
template<typename Done>
void DriveUntil(TfrmMain &main, Pacing pacing, Done done)
{
    ServeUntil([&] {
        if (pacing == Pacing::Manual && main.Sorter->GateState() == State::Awaiting)
            main.cmdNextClick();
        return done();
    });
}

// How often a whole run over the ten values reaches `point`.
int Occurrences(HandshakePoint point)
{
    // Declared first so that it outlives the worker, which tells it of its
    // last point after the UI thread has already seen the run end.
    HandshakeLatch counter(point, 0, false);
    ProgramRig rig;
    rig.Confirm(kTenValues, 10, false);
    rig.Main().Sorter->SetProbe(counter.Probe());
    rig.Main().cmdNextClick();
    DriveUntil(rig.Main(), Pacing::Manual, [&] { return rig.RunFinished(); });
    return counter.Count(point);
}

} // namespace

Q_DECLARE_METATYPE(HandshakePoint)
Q_DECLARE_METATYPE(Pacing)

// Closes the main window at every hand-over and at every pause of a run
// over ten values, in turn: each close must end the worker at once, and
// nothing of the walk may reach the windows once they are gone.
class tst_FaultSweep : public QObject
{
    Q_OBJECT

private slots:
    void closeAtEveryPoint_data();
    void closeAtEveryPoint();
};

void tst_FaultSweep::closeAtEveryPoint_data()
{
    QTest::addColumn<HandshakePoint>("where");
    QTest::addColumn<Pacing>("how");

    const struct
    {
        const char *name;
        HandshakePoint point;
    } points[] = {{"hand-over", HandshakePoint::HandOverPosting},
                  {"pause", HandshakePoint::StepShown}};
    const struct
    {
        const char *name;
        Pacing pacing;
    } pacings[] = {{"manual", Pacing::Manual},
                   {"automatic", Pacing::Automatic},
                   {"automatic behind the info dialog", Pacing::AutomaticBehindDialog}};
    for (const auto &point : points) {
        for (const auto &pacing : pacings) {
            QTest::addRow("%s, %s", point.name, pacing.name)
                << point.point << pacing.pacing;
        }
    }
}

void tst_FaultSweep::closeAtEveryPoint()
{
    QFETCH(HandshakePoint, where);
    QFETCH(Pacing, how);

    const int occurrences = Occurrences(where);
    QVERIFY(occurrences > 100);
    // Sanitizer builds run ten times slower; they may sweep every n-th point.
    const int stride = std::max(1, qEnvironmentVariableIntValue("ZM_SWEEP_STRIDE"));
    int closed = 0;
    for (int occurrence = 1; occurrence <= occurrences; occurrence += stride) {
        HandshakeLatch latch(where, occurrence, false);
        auto rig = std::make_unique<ProgramRig>();
        TfrmMain &main = rig->Main();
        rig->Confirm(kTenValues, 10, how != Pacing::Manual);
        main.TmrGo->setInterval(0);
        main.Sorter->SetProbe(latch.Probe());
        TQuicksort *const worker = main.Sorter;

        auto driveAndClose = [&] {
            DriveUntil(main, how, [&] { return latch.Count(where) >= occurrence; });
            main.close();
        };
        main.cmdNextClick();
        if (how == Pacing::AutomaticBehindDialog) {
            QTimer::singleShot(0, &rig->About(), [&] {
                driveAndClose();
                rig->About().reject();
            });
            main.cmdInfoClick();
        } else {
            driveAndClose();
        }

        QVERIFY2(worker->isFinished(), qPrintable(QString::number(occurrence)));
        QCOMPARE(worker->GateState(), State::Closed);
        rig.reset();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        ++closed;
    }
    qInfo("closed at %d of %d points", closed, occurrences);
}

QTEST_MAIN(tst_FaultSweep)
#include "tst_faultsweep.moc"
