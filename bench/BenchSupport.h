#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <vector>

// The fraction-th of the samples in ascending order (0.5: the median).
inline double Percentile(std::vector<double> samples, double fraction)
{
    std::sort(samples.begin(), samples.end());
    const auto index = static_cast<std::size_t>(fraction * double(samples.size() - 1));
    return samples[index];
}

// The main function of a benchmark program: Qt's application object of the
// kind the benchmarks need, then the benchmarks. Programs with windows draw
// offscreen unless told otherwise.
template<typename Application> int RunBenchmarks(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
