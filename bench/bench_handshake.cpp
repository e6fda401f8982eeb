// The worker's handshake measured through the real thread: how long a go-on
// takes until the next step is on view, what a whole walk costs when nothing
// waits, and how much processor time a paused worker uses.
#include "BenchSupport.h"
#include "RecordingListener.h"
#include "ServeUntil.h"
#include "TQuicksort.h"
#include "WalkRecorder.h"

#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

namespace {

// A worker over the ten values, with recorders in place of the listener and
// the drawing; the end of a run reloads the same values.
struct TenValueWorker
{
    RecordingListener listener;
    CountingDrawing drawing;
    TQuicksort sorter{listener, drawing};

    // The step button: starts the next run, or lets the walk go on.
    void Press() { PressStep(sorter, {kDeepest, 10}); }
};

void GoOnToStepShown(benchmark::State &state)
{
    TenValueWorker worker;
    auto &listener = worker.listener;

    std::vector<double> microseconds;
    QElapsedTimer clock;
    for (auto _ : state) {
        const auto pauses = listener.atPauses.size();
        const int runs = listener.runsEnded;
        clock.start();
        worker.Press();
        ServeUntil([&] { return listener.atPauses.size() > pauses || listener.runsEnded > runs; });
        const double elapsed = double(clock.nsecsElapsed()) / 1000.0;
        state.SetIterationTime(elapsed / 1e6);
        microseconds.push_back(elapsed);
    }
    state.counters["median_us"] = Percentile(microseconds, 0.5);
    state.counters["p99_us"] = Percentile(microseconds, 0.99);
}
BENCHMARK(GoOnToStepShown)->UseManualTime()->Iterations(5000)->Unit(benchmark::kMicrosecond);

void WholeWalkOfTenValues(benchmark::State &state)
{
    for (auto _ : state) {
        WalkRecorder walk;
        walk.Walk(kDeepest, 10);
        benchmark::DoNotOptimize(walk.events.size());
    }
}
BENCHMARK(WholeWalkOfTenValues)->Unit(benchmark::kMicrosecond);

// Processor time of the whole process while the worker waits at a pause
// and the UI thread sleeps: zero is the goal.
void PausedWorkerCpu(benchmark::State &state)
{
    TenValueWorker worker;
    worker.Press();
    ServeUntil([&] { return worker.listener.atPauses.size() == 1; });

    for (auto _ : state) {
        const std::clock_t before = std::clock();
        std::this_thread::sleep_for(std::chrono::seconds(3));
        const std::clock_t after = std::clock();
        state.counters["cpu_ms_over_3s"] = 1000.0 * double(after - before) / CLOCKS_PER_SEC;
    }
}
BENCHMARK(PausedWorkerCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarks<QCoreApplication>(argc, argv);
}
