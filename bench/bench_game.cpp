#include "cards/random_source.h"
#include "toolkit/message_box.h"
#include "ui/game.h"

#include <QElapsedTimer>
#include <QTest>

#include <sys/resource.h>

namespace {

class SilentMessages final : public MessageBox
{
public:
    void show(const QString&) override {}
};

} // namespace

// How long the game takes to start (both windows built and shown, all 47
// pictures decoded) and to play a click, and how much memory it holds.
class BenchGame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void first_start_up();
    void start_up();
    void deal_and_stand();
    void cleanupTestCase();
};

QtMessageHandler test_log = nullptr;

void BenchGame::initTestCase()
{
    // The offscreen platform warns at every fixed-size window; only that is dropped.
    test_log = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context,
                                         const QString& message) {
        if (!message.contains(QLatin1String("propagateSizeHints")))
            test_log(type, context, message);
    });
}

void BenchGame::first_start_up()
{
    // Once, cold: image plugins load and all 47 pictures are decoded. Later
    // start-ups in the same process find the pictures in Qt's pixmap cache.
    ClockSeededSource random;
    SilentMessages messages;
    QElapsedTimer timer;
    timer.start();
    Game game(random, messages);
    qInfo("first start-up: %.2f ms", timer.nsecsElapsed() / 1e6);
}

void BenchGame::start_up()
{
    ClockSeededSource random;
    SilentMessages messages;
    QBENCHMARK {
        Game game(random, messages);
    }
}

void BenchGame::deal_and_stand()
{
    ClockSeededSource random;
    SilentMessages messages;
    Game game(random, messages);
    QBENCHMARK {
        game.round.Command1_Click();
        if (game.tavlo.Command3->isVisible())
            game.round.Command3_Click();
    }
}

void BenchGame::cleanupTestCase()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    qInfo("peak resident memory: %.1f MB", usage.ru_maxrss / 1024.0);
}

QTEST_MAIN(BenchGame)
#include "bench_game.moc"
