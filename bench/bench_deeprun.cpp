// The step of the deepest ten-value run at which the panel eight levels
// down appears: in the main window, whose view scrolls to it, and in the
// presentation at 1920 x 1080, which shows the whole picture.
#include "BenchSupport.h"
#include "ProgramRig.h"
#include "ProjectorRig.h"
#include "RunLookAhead.h"
#include "UMain.h"
#include "UPraesentation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// The top row of a panel eight levels below the first call's.
constexpr qint32 kDepthEightY = 8 * 65;

// The entry (from 0) at which the first panel eight levels down is drawn.
qint32 DeepPanelEntry()
{
    const QList<WalkPause> pauses = RunLookAhead::Of({kDeepest, 10});
    const auto deep = std::find_if(pauses.begin(), pauses.end(), [](const WalkPause &pause) {
        return pause.Call.Y == kDepthEightY;
    });
    return qint32(deep - pauses.begin());
}

// Each iteration walks a new run of the values, untimed, to the entry
// before the deep panel, then times the step that draws it, the view
// following it and the windows repainted.
void TimeDeepPanelStep(benchmark::State &state, ProgramRig &rig, const std::function<void()> &goOn)
{
    const qint32 deepEntry = DeepPanelEntry();
    const RunHistory &history = rig.Main().Session().History();
    std::vector<double> microseconds;
    QElapsedTimer clock;
    for (auto _ : state) {
        while (!rig.RunFinished() && history.Size() > 0)
            rig.ClickNextAndWait();
        while (history.Size() == 0 || history.Size() - 1 < deepEntry - 1 || rig.RunFinished()) {
            if (!rig.ClickNextAndWait()) {
                state.SkipWithError("the walk did not reach its next pause");
                return;
            }
        }
        QCoreApplication::processEvents();
        clock.start();
        goOn();
        if (!rig.WaitForPauseOrEnd()) {
            state.SkipWithError("the walk did not reach the deep panel");
            return;
        }
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const double elapsed = double(clock.nsecsElapsed()) / 1000.0;
        state.SetIterationTime(elapsed / 1e6);
        microseconds.push_back(elapsed);
        if (history.OnView() != deepEntry) {
            state.SkipWithError("the step did not show the deep panel");
            return;
        }
    }
    if (microseconds.empty())
        return;
    state.counters["median_us"] = Percentile(microseconds, 0.5);
    state.counters["p99_us"] = Percentile(microseconds, 0.99);
}

void DeepPanelStepInTheWindow(benchmark::State &state)
{
    ProgramRig rig;
    rig.Confirm(kDeepest, 10, false);
    TfrmMain &main = rig.Main();
    TimeDeepPanelStep(state, rig, [&] { main.Session().GoOn(); });
}
BENCHMARK(DeepPanelStepInTheWindow)
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMicrosecond);

void DeepPanelStepPresented(benchmark::State &state)
{
    ProgramRig rig;
    TfrmPraesentation &presentation = PresentDeepestRun(rig, state);
    TimeDeepPanelStep(state, rig, [&] { QTest::keyClick(&presentation, Qt::Key_Right); });
}
BENCHMARK(DeepPanelStepPresented)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarks<QApplication>(argc, argv);
}
