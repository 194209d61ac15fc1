#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>

// The main of a benchmark program whose work builds windows: an application drawing off screen,
// then `prepare` (what the program does before its first window), then the benchmarks named on
// the command line.
inline int runOffscreen(int argc, char** argv, void (*prepare)() = nullptr)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (prepare)
        prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
