// Memory over a soak: hundreds of automatic runs through the real windows,
// with the timer as fast as it goes. Reports the resident memory after a
// warm-up run and after the soak; the growth between them is the figure.
#include "BenchSupport.h"
#include "ChildNamed.h"
#include "ProgramRig.h"
#include "ServeUntil.h"
#include "UMain.h"
#include "WalkRecorder.h"

#include <QApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTimer>

namespace {

// Resident memory of this process in kB (Linux).
double ResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble();
    }
    return 0;
}

void AutomaticRun(ProgramRig &rig, QRandomGenerator &random, qint32 count)
{
    TFeld values;
    for (qint32 i = 1; i <= TFeld::kCapacity; ++i)
        values[i] = random.bounded(-20, 100);
    rig.Confirm(values, count, true);
    SetInterval(rig.Main(), 0);
    rig.Main().cmdNextClick();
    ServeUntil([&] {
        return rig.RunFinished() && ChildNamed<QPushButton>(rig.Main(), "cmdEinstell")->isEnabled();
    });
}

void SoakMemory(benchmark::State &state)
{
    const int runs = static_cast<int>(state.range(0));
    QRandomGenerator random(20261216);
    ProgramRig rig;
    for (auto _ : state) {
        AutomaticRun(rig, random, 10);
        const double before = ResidentKb();
        for (int run = 0; run < runs; ++run)
            AutomaticRun(rig, random, 1 + run % TFeld::kCapacity);
        const double after = ResidentKb();
        state.counters["rss_before_kB"] = before;
        state.counters["rss_after_kB"] = after;
        state.counters["growth_kB"] = after - before;
    }
}
BENCHMARK(SoakMemory)->Arg(300)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarks<QApplication>(argc, argv);
}
