// The program told to quit while a modal dialog is open and the walk runs
// on by the timer: every event loop ends, the windows go, the worker is
// joined, and the program ends with exit code 0. It needs the application's
// own loop, so it runs as a program of its own rather than a QtTest case.
#include "ChildNamed.h"
#include "HandshakeLatch.h"
#include "ProgramRig.h"
#include "ServeUntil.h"
#include "TQuicksort.h"
#include "TestSeam.h"
#include "UInfo.h"
#include "UMain.h"
#include "WalkRecorder.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {
// Steps that must go on behind the open dialog before the quit.
constexpr int kStepsBehindTheDialog = 3;
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Counts the pauses; it outlives the worker, which tells it of each.
    HandshakeLatch pauses(HandshakePoint::PauseOnView, 0, false);
    auto rig = std::make_unique<ProgramRig>();
    rig->Confirm(MakeValues({1, 4, 6, 8, 10, 5, 3, 7, 2, 9}), 10, true);
    SetInterval(rig->Main(), 1);
    rig->SetHandshakeProbe(pauses.Probe());
    if (!rig->ClickNextAndWait())
        return 2;

    bool dialogWasOpen = false;
    bool stepsWentOnBehindIt = false;
    bool walkWasRunning = false;
    QTimer::singleShot(0, &rig->Main(), [&] {
        QTimer::singleShot(0, &rig->About(), [&] {
            dialogWasOpen = rig->About().isVisible();
            const int atOpening = pauses.Count(HandshakePoint::PauseOnView);
            stepsWentOnBehindIt = ServeUntil(
                [&] {
                    return pauses.Count(HandshakePoint::PauseOnView)
                        >= atOpening + kStepsBehindTheDialog;
                },
                std::chrono::seconds(10));
            const StepGate::State gate
                = TestSeam::GateState(*TestSeam::Worker(rig->Main().Session()));
            walkWasRunning = gate == StepGate::State::Working || gate == StepGate::State::Awaiting;
            QCoreApplication::quit();
        });
        QTest::mouseClick(ChildNamed<QPushButton>(rig->Main(), "cmdInfo"), Qt::LeftButton);
    });
    // Fails the test by timing out instead of hanging for good.
    QTimer::singleShot(20000, [] { std::_Exit(3); });
    const int exitCode = QApplication::exec();

    rig.reset();
    std::printf("dialog open: %d, steps went on behind it: %d, walk running at the quit: %d, "
                "exit code: %d\n",
                dialogWasOpen, stepsWentOnBehindIt, walkWasRunning, exitCode);
    return dialogWasOpen && stepsWentOnBehindIt && walkWasRunning && exitCode == 0 ? 0 : 1;
}
