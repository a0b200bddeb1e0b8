#include "support/qt_log.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// Google Benchmark's main, with the application object every widget needs.
// The windows are drawn offscreen: the figures are the game's own work, not a
// display server's.
int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    drop_fixed_size_warnings();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
