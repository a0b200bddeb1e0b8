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
    // The offscreen platform warns at every fixed-size window; only that is dropped.
    static const QtMessageHandler qt_log = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.contains(QLatin1String("propagateSizeHints")))
                qt_log(type, context, message);
        });

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
