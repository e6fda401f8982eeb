// "Schritt vor" with a step size beyond the newest entry of the deepest run
// over ten values, through the real window: from the press until the target
// entry is shown (the walk on through every pause passed, each added to the
// history, and the target drawn, told and painted).
#include "BenchSupport.h"
#include "ChildNamed.h"
#include "ProgramRig.h"
#include "RunLookAhead.h"
#include "ServeUntil.h"
#include "StepTarget.h"
#include "UMain.h"
#include "ValueSets.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>

#include <vector>

namespace {

// Serves the repaints the press left to do.
void ShowPending()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

bool WalkStill(TfrmMain &main)
{
    return main.Session().State().WalkStill;
}

// A manual run over the ten values, started and walked step by step until
// entry `entry` (from 0) is the newest; a run under way is ended first.
bool StartAt(ProgramRig &rig, int entry)
{
    TfrmMain &main = rig.Main();
    ChildNamed<QComboBox>(main, "cboSchrittweite")->setCurrentIndex(3);
    while (main.Session().State().CanGoForward) {
        ChildNamed<QPushButton>(main, "cmdSchrittVor")->click();
        if (!ServeUntil([&] { return WalkStill(main); }))
            return false;
    }
    ChildNamed<QComboBox>(main, "cboSchrittweite")->setCurrentIndex(0);
    if (!rig.ClickNextAndWait())
        return false;
    while (main.Session().History().Size() <= entry) {
        ChildNamed<QPushButton>(main, "cmdSchrittVor")->click();
        if (!ServeUntil([&] { return WalkStill(main); }))
            return false;
    }
    ShowPending();
    return true;
}

// Times "Schritt vor" of `size` from each start `starts` returns, each
// start walked to step by step beforehand (not timed).
template<typename Starts> void TimeStepForward(benchmark::State &state, int size, Starts starts)
{
    ProgramRig rig;
    rig.Confirm(kDeepest, 10, false);
    TfrmMain &main = rig.Main();
    std::vector<double> microseconds;
    QElapsedTimer clock;
    const std::vector<int> from = starts();
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool ready = StartAt(rig, from.at(next++ % from.size()));
        ChildNamed<QComboBox>(main, "cboSchrittweite")->setCurrentIndex(size);
        state.ResumeTiming();
        if (!ready) {
            state.SkipWithError("the walk did not reach its start");
            return;
        }
        clock.start();
        ChildNamed<QPushButton>(main, "cmdSchrittVor")->click();
        const bool shown = ServeUntil([&] { return WalkStill(main); });
        ShowPending();
        const double elapsed = double(clock.nsecsElapsed()) / 1000.0;
        if (!shown) {
            state.SkipWithError("the target never came on view");
            return;
        }
        state.SetIterationTime(elapsed / 1e6);
        microseconds.push_back(elapsed);
    }
    state.counters["median_us"] = Percentile(microseconds, 0.5);
    state.counters["p99_us"] = Percentile(microseconds, 0.99);
}

// The run's pauses, each a start once.
std::vector<int> EveryPause()
{
    std::vector<int> all;
    const auto pauses = static_cast<int>(RunLookAhead::Of({kDeepest, 10}).size());
    for (int entry = 0; entry < pauses; ++entry)
        all.push_back(entry);
    return all;
}

void WholeRunFromTheFirstPause(benchmark::State &state)
{
    TimeStepForward(state, 3, [] { return std::vector<int>{0}; });
}
BENCHMARK(WholeRunFromTheFirstPause)
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMicrosecond);

void PartitionFromEachEntry(benchmark::State &state)
{
    TimeStepForward(state, 1, EveryPause);
}
BENCHMARK(PartitionFromEachEntry)->UseManualTime()->Iterations(220)->Unit(benchmark::kMicrosecond);

void CallFromEachEntry(benchmark::State &state)
{
    TimeStepForward(state, 2, EveryPause);
}
BENCHMARK(CallFromEachEntry)->UseManualTime()->Iterations(220)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarks<QApplication>(argc, argv);
}
