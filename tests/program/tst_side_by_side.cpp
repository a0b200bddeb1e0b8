#include "support/frames.h"
#include "support/test_game.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <xcb/xcb.h>

// The two windows side by side on a real X server with a window manager,
// through the widest rounds a deck can give: whatever the player clicks,
// neither window may cover the other, and both stay within the screen's
// work area. ctest runs this under openbox on a 1600x1000 screen.

namespace {

// Deals whose rounds widen the card table as far as they can go.
struct WideRound
{
    QStringList player;
    QStringList dealer;
    int hits;
    bool stand;
};

// Jacks and queens are the lowest cards: eight of them make 20.
const QStringList LOW = {"pV", "kV", "bV", "cV", "pD", "kD", "bD", "cD"};

// The window manager's work area, as it publishes it on the root window.
QRect work_area()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {"-root", "-notype", "_NET_WORKAREA"});
    if (!xprop.waitForFinished(10000))
        return {};
    const QRegularExpressionMatch numbers =
        QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"))
            .match(QString::fromLatin1(xprop.readAllStandardOutput()));
    if (!numbers.hasMatch())
        return {};
    return QRect(numbers.captured(1).toInt(), numbers.captured(2).toInt(),
                 numbers.captured(3).toInt(), numbers.captured(4).toInt());
}

// The width the X server gives the window, which the window manager has
// already made what the window asked for by the time the server tells it.
int server_width(QWidget& window)
{
    xcb_connection_t* connection =
        qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    xcb_get_geometry_reply_t* reply = xcb_get_geometry_reply(
        connection, xcb_get_geometry(connection, static_cast<xcb_window_t>(window.winId())),
        nullptr);
    const int width = reply ? reply->width : -1;
    free(reply);
    return width;
}

QString described(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

class TestSideBySide : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void qt_reads_the_window_managers_work_area();
    void no_click_makes_one_window_cover_the_other_data();
    void no_click_makes_one_window_cover_the_other();

private:
    void check_apart(TestGame& test, const QString& after);
};

void TestSideBySide::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    const QSize size = QGuiApplication::primaryScreen()->size();
    QCOMPARE(size, QSize(1600, 1000));
}

void TestSideBySide::qt_reads_the_window_managers_work_area()
{
    const QRect published = work_area();
    QVERIFY2(published.isValid(), "the window manager publishes _NET_WORKAREA");
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), published);
}

void TestSideBySide::check_apart(TestGame& test, const QString& after)
{
    // The window manager answers each resize in turn, and Qt learns of every
    // answer from an event: wait until the server has the width the click
    // asked for, then take every answer that came before it. A click that
    // came sooner would read the width of an answer still on its way.
    QWidget& tavlo = test.tavlo();
    const int wanted = tavlo.width();
    // qWaitFor looks again every 10 ms; QTRY's 50 ms step after each of
    // some 500 clicks would be most of the run.
    const bool agreed = QTest::qWaitFor(
        [&] {
            return server_width(tavlo) == wanted
                   && (QCoreApplication::processEvents(), tavlo.width() == wanted);
        },
        WINDOW_WAIT_MS);
    QVERIFY2(agreed, qPrintable(after + QStringLiteral(": the X server and Qt agree on the width %1")
                                            .arg(wanted)));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect table = test.tavlo().frameGeometry();
    const QRect reward = test.vitra().frameGeometry();
    const QString where = after + QStringLiteral(": table ") + described(table)
                          + QStringLiteral(", reward ") + described(reward)
                          + QStringLiteral(", area ") + described(area);
    QVERIFY2(!table.intersects(reward), qPrintable(where));
    QVERIFY2(area.contains(table), qPrintable(where));
    QVERIFY2(area.contains(reward), qPrintable(where));
}

void TestSideBySide::no_click_makes_one_window_cover_the_other_data()
{
    QTest::addColumn<int>("rounds");
    // Won rounds grow the reward window through whole pictures while the
    // table is at its widest; the busts widen it to all nine columns.
    QTest::newRow("seventy rounds, eight and nine columns") << 70;
}

void TestSideBySide::no_click_makes_one_window_cover_the_other()
{
    QFETCH(int, rounds);

    TestGame test;
    QVERIFY(wait_for_frame(test.tavlo()));
    QVERIFY(QTest::qWaitForWindowExposed(&test.vitra()));
    // The main window is placed again once openbox has framed it.
    QTRY_VERIFY2(test.tavlo().frameGeometry().right() < test.vitra().frameGeometry().left(),
                 "the reward window to the right of the framed main window");
    check_apart(test, QStringLiteral("start"));
    if (QTest::currentTestFailed())
        return;

    // The player's eight lowest cards stand at 20; the dealer's four kings
    // and a six bust: the player wins with eight columns, the dealer has five.
    const WideRound won{LOW, {"pK", "kK", "bK", "cK", "p6"}, 6, true};
    // All eight and a king bust at nine columns.
    const WideRound bust{LOW + QStringList{"pK"}, {"p6", "k6"}, 7, false};
    // The dealer draws eight low cards to tie at 20 and win: eight columns.
    const WideRound drawn{{"p10", "k10"}, LOW, 0, true};

    int widest = 0;
    int tallest = 0;
    for (int played = 0; played < rounds; ++played) {
        const WideRound& round = played % 7 == 3 ? bust : played % 7 == 6 ? drawn : won;
        const QString name = QStringLiteral("round %1").arg(played + 1);
        test.deal(round.player, round.dealer);
        check_apart(test, name + QStringLiteral(", deal"));
        for (int hit = 0; hit < round.hits && !QTest::currentTestFailed(); ++hit) {
            test.hit();
            check_apart(test, name + QStringLiteral(", hit %1").arg(hit + 1));
        }
        if (round.stand && !QTest::currentTestFailed()) {
            test.stand();
            check_apart(test, name + QStringLiteral(", stand"));
        }
        if (QTest::currentTestFailed())
            return;
        widest = std::max(widest, test.tavlo().frameGeometry().width());
        tallest = std::max(tallest, test.vitra().height());
    }
    // The rounds did reach the sizes they are meant to test.
    QVERIFY2(widest >= to_pixels(DEAL_WIDTH + 7 * CARD_STEP), qPrintable(QString::number(widest)));
    QVERIFY2(tallest >= 420, qPrintable(QString::number(tallest)));
}

QTEST_MAIN(TestSideBySide)
#include "tst_side_by_side.moc"
