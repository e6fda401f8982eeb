// The program told to quit while a modal dialog is open and the walk runs
// on by the timer: every event loop ends, the windows go, the worker is
// joined, and the program ends with exit code 0. It needs the application's
// own loop, so it runs as a program of its own rather than a QtTest case.
#include "ProgramRig.h"
#include "TQuicksort.h"
#include "UInfo.h"
#include "UMain.h"
#include "WalkRecorder.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    auto rig = std::make_unique<ProgramRig>();
    rig->Confirm(MakeValues({1, 4, 6, 8, 10, 5, 3, 7, 2, 9}), 10, true);
    rig->Main().TmrGo->setInterval(1);
    if (!rig->ClickNextAndWait())
        return 2;

    bool dialogWasOpen = false;
    QTimer::singleShot(0, &rig->Main(), [&] {
        QTimer::singleShot(50, &rig->About(), [&] {
            dialogWasOpen = rig->About().isVisible();
            QCoreApplication::quit();
        });
        QTest::mouseClick(rig->Main().cmdInfo, Qt::LeftButton);
    });
    // Fails the test by timing out instead of hanging for good.
    QTimer::singleShot(20000, [] { std::_Exit(3); });
    const int exitCode = QApplication::exec();

    TQuicksort *const worker = rig->Main().Sorter;
    const bool walkWasRunning = !worker->isFinished();
    rig.reset();
    std::printf("dialog open: %d, worker still running when the loop ended: %d, exit code: %d\n",
                dialogWasOpen,
                walkWasRunning, exitCode);
    return dialogWasOpen && exitCode == 0 ? 0 : 1;
}
