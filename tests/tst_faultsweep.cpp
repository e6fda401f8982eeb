#include "ChildNamed.h"
#include "HandshakeLatch.h"
#include "ProgramRig.h"
#include "RunLookAhead.h"
#include "ServeUntil.h"
#include "TQuicksort.h"
#include "TestSeam.h"
#include "UInfo.h"
#include "UMain.h"
#include "UPraesentation.h"
#include "WalkRecorder.h"

#include <QComboBox>
#include <QtTest>

#include <optional>

using State = StepGate::State;

namespace {

// Presented: by hand, through the presentation's step key, with the
// presentation open.
enum class Pacing { Manual, Automatic, AutomaticBehindDialog, Presented };

// Serves the worker's hand-overs, pressing the step button at every pause
// in manual mode, until `done` holds; once it holds, nothing more is pressed.
// Says whether it held within the wait's limit.
template<typename Done> [[nodiscard]] bool DriveUntil(TfrmMain &main, Pacing pacing, Done done)
{
    return ServeUntil([&] {
        if (done())
            return true;
        if (TestSeam::GateState(*TestSeam::Worker(main.Session())) != State::Awaiting)
            return false;
        if (pacing == Pacing::Manual)
            main.cmdNextClick();
        else if (pacing == Pacing::Presented)
            QTest::keyClick(main.Presentation(), Qt::Key_Right);
        return false;
    });
}

// How often a whole run over the ten values reaches `point`.
int Occurrences(HandshakePoint point)
{
    // Declared first so that it outlives the worker, which tells it of its
    // last point after the UI thread has already seen the run end.
    HandshakeLatch counter(point, 0, false);
    ProgramRig rig;
    rig.Confirm(kDeepest, 10, false);
    rig.SetHandshakeProbe(counter.Probe());
    rig.Main().cmdNextClick();
    if (!DriveUntil(rig.Main(), Pacing::Manual, [&] { return rig.RunFinished(); }))
        return 0;
    return counter.Count(point);
}

// All that the walk could change in the main window.
struct OnView
{
    explicit OnView(const ProgramRig &rig)
        : step(rig.OnView())
        , nextCaption(ChildNamed<QPushButton>(rig.Main(), "cmdNext")->text())
        , settingsUsable(ChildNamed<QPushButton>(rig.Main(), "cmdEinstell")->isEnabled())
        , timerRunning(TestSeam::StepTimer(rig.Main().Session()).isActive())
        , drawing(rig.Main().Surface().Image().copy())
    {
    }
    bool operator==(const OnView &) const = default;

    StepView step;
    QString nextCaption;
    bool settingsUsable;
    bool timerRunning;
    QImage drawing;
};

} // namespace

Q_DECLARE_METATYPE(HandshakePoint)
Q_DECLARE_METATYPE(Pacing)

// Closes the main window at every hand-over and at every pause of a run
// over ten values, in turn, exactly there: at a hand-over while it is posted
// and not yet served (from inside its serving, before the work runs), at a
// pause with the worker held where the step is shown, before it waits. Each
// close must end the worker at once, and nothing of the walk may reach the
// window afterwards, neither while it is still there nor once it is gone.
class tst_FaultSweep : public QObject
{
    Q_OBJECT

private slots:
    void closeAtEveryPoint_data();
    void closeAtEveryPoint();
    void closeWhileLookingBack_data();
    void closeWhileLookingBack();
    void closeDuringAJump_data();
    void closeDuringAJump();
};

void tst_FaultSweep::closeAtEveryPoint_data()
{
    QTest::addColumn<HandshakePoint>("where");
    QTest::addColumn<Pacing>("how");

    const struct
    {
        const char *name;
        HandshakePoint point;
    } points[]
        = {{"hand-over", HandshakePoint::HandOverServing}, {"pause", HandshakePoint::PauseOnView}};
    const struct
    {
        const char *name;
        Pacing pacing;
    } pacings[] = {{"manual", Pacing::Manual},
                   {"automatic", Pacing::Automatic},
                   {"automatic behind the info dialog", Pacing::AutomaticBehindDialog},
                   {"presented", Pacing::Presented}};
    for (const auto &point : points) {
        for (const auto &pacing : pacings) {
            QTest::addRow("%s, %s", point.name, pacing.name) << point.point << pacing.pacing;
        }
    }
}

void tst_FaultSweep::closeAtEveryPoint()
{
    QFETCH(HandshakePoint, where);
    QFETCH(Pacing, how);
    // The hand-overs are served on the UI thread, which closes right there;
    // the worker is held at its pauses while the UI thread closes.
    const bool atServing = where == HandshakePoint::HandOverServing;

    const int occurrences = Occurrences(where);
    QVERIFY(occurrences > 100);
    // Every n-th point (the build sets n; see tests/CMakeLists.txt).
    const int stride = std::max(1, qEnvironmentVariableIntValue("ZM_SWEEP_STRIDE"));
    int closed = 0;
    for (int occurrence = 1; occurrence <= occurrences; occurrence += stride) {
        HandshakeLatch latch(where, occurrence, !atServing);
        auto rig = std::make_unique<ProgramRig>();
        TfrmMain &main = rig->Main();
        rig->Confirm(kDeepest, 10,
                     how == Pacing::Automatic || how == Pacing::AutomaticBehindDialog);
        SetInterval(main, 0);
        if (how == Pacing::Presented)
            main.cmdPraesentationClick();
        std::optional<OnView> afterClose;
        const auto close = [&] {
            main.close();
            afterClose.emplace(*rig);
        };
        if (atServing)
            latch.RunAtPoint(close);
        rig->SetHandshakeProbe(latch.Probe());
        const TQuicksort *const worker = TestSeam::Worker(main.Session());

        bool reached = false;
        auto driveAndClose = [&] {
            reached = DriveUntil(main, how,
                                 [&] { return latch.WaitUntilReached(std::chrono::seconds(0)); });
            if (!atServing) {
                latch.Release();
                close();
            }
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

        const QByteArray at = QByteArray::number(occurrence);
        // Closed elsewhere, the window would prove nothing about this point.
        QVERIFY2(reached, "point " + at + " never reached");
        QVERIFY2(afterClose, at);
        QVERIFY2(worker->isFinished(), at);
        QVERIFY2(!main.Presentation() || !main.Presentation()->isVisible(), at);
        QCOMPARE(TestSeam::GateState(*worker), State::Closed);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY2(OnView(*rig) == *afterClose, at);
        rig.reset();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        ++closed;
    }
    qInfo("closed at %d of %d points", closed, occurrences);
}

void tst_FaultSweep::closeWhileLookingBack_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<bool>("duringReplay");

    QTest::newRow("manual, older entry on view") << false << false;
    QTest::newRow("manual, during a replay") << false << true;
    QTest::newRow("automatic, older entry on view") << true << false;
    QTest::newRow("automatic, during a replay") << true << true;
}

// Goes forward to a pause of the run over ten values and back a few entries,
// at every eleventh pause in turn, then closes the main window, or closes it
// from inside the replay of the first entry looked back at: the timer must
// be off while an older entry is on view, and the worker, waiting at its
// pause all the while, must end at once.
void tst_FaultSweep::closeWhileLookingBack()
{
    QFETCH(bool, automatic);
    QFETCH(bool, duringReplay);

    const auto pauses = static_cast<int>(RunLookAhead::Of({kDeepest, 10}).size());
    const int stride = 11 * std::max(1, qEnvironmentVariableIntValue("ZM_SWEEP_STRIDE"));
    int closed = 0;
    for (int pause = 2; pause <= pauses + 1; pause += stride) {
        auto rig = std::make_unique<ProgramRig>();
        TfrmMain &main = rig->Main();
        rig->Confirm(kDeepest, 10, automatic);
        SetInterval(main, 0);
        const TQuicksort *const worker = TestSeam::Worker(main.Session());
        if (duringReplay) {
            rig->SetReplayProbe([&main] {
                if (main.isVisible())
                    main.close();
            });
        }

        const int back = 1 + pause % 5;
        int pressed = 0;
        main.cmdNextClick();
        // Back as soon as the pause is on view, before a tick moves the walk on.
        ServeUntil([&] {
            if (main.Session().History().Size() >= pause
                && ChildNamed<QPushButton>(main, "cmdSchrittZurueck")->isEnabled()) {
                while (pressed < back
                       && ChildNamed<QPushButton>(main, "cmdSchrittZurueck")->isEnabled()) {
                    ChildNamed<QPushButton>(main, "cmdSchrittZurueck")->click();
                    ++pressed;
                }
            } else if (!automatic && TestSeam::GateState(*worker) == State::Awaiting) {
                main.cmdNextClick();
            }
            return pressed > 0;
        });
        const QByteArray at = QByteArray::number(pause);
        QVERIFY2(pressed > 0, at);
        if (!duringReplay) {
            // The timer is off while an older entry is on view, and runs again
            // on the newest in automatic mode unless the run has ended. Forward
            // and back again at once, before a tick could come.
            QVERIFY2(!TestSeam::StepTimer(main.Session()).isActive(),
                     "timer on while looking back at " + at);
            for (int press = 0; press < pressed; ++press)
                ChildNamed<QPushButton>(main, "cmdSchrittVor")->click();
            QVERIFY2(main.Session().State().Current != RunSession::Phase::LookingBack, at);
            QVERIFY2(TestSeam::StepTimer(main.Session()).isActive()
                         == (automatic && !rig->RunFinished()),
                     "timer not as at the newest entry at " + at);
            for (int press = 0; press < pressed; ++press)
                ChildNamed<QPushButton>(main, "cmdSchrittZurueck")->click();
            QVERIFY2(!TestSeam::StepTimer(main.Session()).isActive(),
                     "timer on while looking back again at " + at);
            // Whatever is due comes now; none of it may move the walk on.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            QCOMPARE(main.Session().State().Current, RunSession::Phase::LookingBack);
            QVERIFY(TestSeam::GateState(*worker) == State::Awaiting
                    || TestSeam::GateState(*worker) == State::Idle);
            main.close();
        }

        QVERIFY2(worker->isFinished(), at);
        QCOMPARE(TestSeam::GateState(*worker), State::Closed);
        rig.reset();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        ++closed;
    }
    qInfo("closed while looking back at %d of %d pauses", closed, pauses + 1);
}

void tst_FaultSweep::closeDuringAJump_data()
{
    QTest::addColumn<int>("size"); // the entry of "Schrittweite"
    // The widest stride that still closes inside the jump: the first call's
    // partition passes some fifty hand-overs.
    QTest::addColumn<int>("widestStride");

    QTest::newRow("whole run") << 3 << 1000;
    QTest::newRow("partition") << 1 << 7;
}

// "Schritt vor" from the first pause of the run over ten values walks on
// through many pauses; the main window closes inside one hand-over after
// another of that walk. Each close must end the worker at once, and nothing
// of the walk may reach the window afterwards.
void tst_FaultSweep::closeDuringAJump()
{
    QFETCH(int, size);
    QFETCH(int, widestStride);

    const int occurrences = Occurrences(HandshakePoint::HandOverServing);
    const int stride
        = std::min(widestStride, 7 * std::max(1, qEnvironmentVariableIntValue("ZM_SWEEP_STRIDE")));
    int inAJump = 0;
    for (int occurrence = 2; occurrence <= occurrences; occurrence += stride) {
        HandshakeLatch latch(HandshakePoint::HandOverServing, occurrence, false);
        auto rig = std::make_unique<ProgramRig>();
        TfrmMain &main = rig->Main();
        rig->Confirm(kDeepest, 10, false);
        std::optional<OnView> afterClose;
        bool jumping = false;
        latch.RunAtPoint([&] {
            jumping = main.Session().State().Current == RunSession::Phase::Walking
                && main.Session().History().Size() > 1;
            main.close();
            afterClose.emplace(*rig);
        });
        rig->SetHandshakeProbe(latch.Probe());
        const TQuicksort *const worker = TestSeam::Worker(main.Session());

        main.cmdNextClick();
        ServeUntil([&] { return afterClose || main.Session().State().WalkStill; });
        if (!afterClose) {
            ChildNamed<QComboBox>(main, "cboSchrittweite")->setCurrentIndex(size);
            ChildNamed<QPushButton>(main, "cmdSchrittVor")->click();
            ServeUntil([&] { return afterClose || main.Session().State().WalkStill; });
        }

        const QByteArray at = QByteArray::number(occurrence);
        if (!afterClose) {
            // The jump reached its target before this hand-over, and so before
            // every later one.
            QVERIFY2(main.Session().State().WalkStill, at);
            break;
        }
        inAJump += jumping ? 1 : 0;
        QVERIFY2(worker->isFinished(), at);
        QCOMPARE(TestSeam::GateState(*worker), State::Closed);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY2(OnView(*rig) == *afterClose, at);
        rig.reset();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    qInfo("closed in a jump at %d of %d hand-overs", inAJump, occurrences);
    QVERIFY(inAJump > 0);
}

QTEST_MAIN(tst_FaultSweep)
#include "tst_faultsweep.moc"
