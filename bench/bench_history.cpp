// Going back through the deepest run over ten values, through the real
// window: how long one step back takes until the older entry is shown, and
// how much memory the run's history holds at its end.
#include "BenchSupport.h"
#include "ChildNamed.h"
#include "ProgramRig.h"
#include "ServeUntil.h"
#include "UMain.h"
#include "WalkRecorder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

const char *const kWalkStuck = "the walk did not reach its next pause";

// The main window at the end of a manual run over the ten values, unless
// the walk stopped short of a pause.
struct FinishedRun
{
    ProgramRig rig;
    bool ended = false;

    FinishedRun()
    {
        rig.Confirm(kDeepest, 10, false);
        do {
            if (!rig.ClickNextAndWait())
                return;
        } while (!rig.RunFinished());
        ended = true;
    }
    TfrmMain &Main() { return rig.Main(); }
    const RunHistory &Entries() { return Main().Session().History(); }
};

// Serves what the press left to do: the repaints of the window, the
// drawing's among them.
void ShowPending()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Processor time of this (the UI) thread: on a busy machine the time to
// shown also counts the waits for a core.
double ThreadCpuMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

// Times `show` until what it put on view is shown, over the benchmark's
// iterations, after `prepare` (not timed) each time; `show` runs on the
// finished run's main window.
template<typename Prepare, typename Show>
void TimeShowing(benchmark::State &state, Prepare prepare, Show show)
{
    FinishedRun run;
    if (!run.ended) {
        state.SkipWithError(kWalkStuck);
        return;
    }
    ShowPending();

    std::vector<double> microseconds;
    std::vector<double> cpuMicroseconds;
    QElapsedTimer clock;
    for (auto _ : state) {
        prepare(run);
        const double cpuBefore = ThreadCpuMicroseconds();
        clock.start();
        show(run.Main());
        ShowPending();
        const double elapsed = double(clock.nsecsElapsed()) / 1000.0;
        cpuMicroseconds.push_back(ThreadCpuMicroseconds() - cpuBefore);
        state.SetIterationTime(elapsed / 1e6);
        microseconds.push_back(elapsed);
    }
    state.counters["median_us"] = Percentile(microseconds, 0.5);
    state.counters["p99_us"] = Percentile(microseconds, 0.99);
    state.counters["p99_cpu_us"] = Percentile(cpuMicroseconds, 0.99);
}

// Every step back from the end to the first entry, about three times over;
// the way forward again between the rounds is not measured.
void StepBackToShown(benchmark::State &state)
{
    TimeShowing(
        state,
        [](FinishedRun &run) {
            if (run.Entries().OnView() != 0)
                return;
            while (run.Entries().OnView() < run.Entries().Size() - 1)
                ChildNamed<QPushButton>(run.Main(), "cmdSchrittVor")->click();
            ShowPending();
        },
        [](TfrmMain &main) { ChildNamed<QPushButton>(main, "cmdSchrittZurueck")->click(); });
}
BENCHMARK(StepBackToShown)->UseManualTime()->Iterations(660)->Unit(benchmark::kMicrosecond);

// Jumps with the step slider between entries drawn at random, each shown
// in the whole window: listing, picture, counters, tree and descriptions.
void JumpToAnyEntry(benchmark::State &state)
{
    QRandomGenerator random(7);
    int entry = 1;
    TimeShowing(
        state, [&](FinishedRun &run) { entry = random.bounded(1, run.Entries().Size() + 1); },
        [&](TfrmMain &main) { ChildNamed<QSlider>(main, "sldSchritt")->setValue(entry); });
}
BENCHMARK(JumpToAnyEntry)->UseManualTime()->Iterations(660)->Unit(benchmark::kMicrosecond);

void HistoryMemory(benchmark::State &state)
{
    for (auto _ : state) {
        FinishedRun run;
        if (!run.ended) {
            state.SkipWithError(kWalkStuck);
            break;
        }
        state.counters["entries"] = run.Entries().Size();
        state.counters["history_kB"] = double(run.Entries().MemoryBytes()) / 1024.0;
    }
}
BENCHMARK(HistoryMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarks<QApplication>(argc, argv);
}
