// A step of the walk shown in the presentation at 1920 x 1080, its picture
// drawn at that scale.
#include "BenchSupport.h"
#include "ProgramRig.h"
#include "ProjectorRig.h"
#include "UMain.h"
#include "UPraesentation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QtTest>

#include <vector>

namespace {

// Through the real windows: the step key in the presentation, the walk's
// step to its pause, the picture drawn at the presentation's scale and the
// windows repainted.
void PresentedStep(benchmark::State &state)
{
    ProgramRig rig;
    TfrmPraesentation &presentation = PresentDeepestRun(rig, state);

    std::vector<double> microseconds;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        QTest::keyClick(&presentation, Qt::Key_Right);
        if (!rig.WaitForPauseOrEnd()) {
            state.SkipWithError("the walk did not reach its next pause");
            break;
        }
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const double elapsed = double(clock.nsecsElapsed()) / 1000.0;
        state.SetIterationTime(elapsed / 1e6);
        microseconds.push_back(elapsed);
    }
    if (microseconds.empty())
        return;
    state.counters["median_us"] = Percentile(microseconds, 0.5);
    state.counters["p99_us"] = Percentile(microseconds, 0.99);
}
BENCHMARK(PresentedStep)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarks<QApplication>(argc, argv);
}
