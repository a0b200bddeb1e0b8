#include "support/frames.h"
#include "support/test_game.h"
#include "toolkit/sway_ipc.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <optional>

#include <unistd.h>
#include <xcb/xcb.h>

// The two windows side by side under a real window manager, through the
// widest rounds a deck can give: whatever the player clicks, neither window
// may cover the other, and both stay within the screen's work area. ctest
// runs this on a 1600x1000 screen under openbox and i3 on X11, under KWin
// through XWayland and natively under sway, as the game chooses on each.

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

// The window manager's work area, as it publishes it on the root window;
// invalid where it publishes none.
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

// Where the window manager shows the two windows, and the area they may use.
struct Shown
{
    QRect table;
    QRect reward;
    QRect area;
};

bool natively_under_sway()
{
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

// The window manager answers each resize in turn, and Qt learns of every
// answer from an event: once the server has the width a click asked for, Qt
// has taken every answer before it. A click that came sooner would read the
// width of an answer still on its way.
std::optional<Shown> shown_on_x11(TestGame& test)
{
    QWidget& tavlo = test.tavlo();
    const int wanted = tavlo.width();
    if (server_width(tavlo) != wanted || (QCoreApplication::processEvents(), tavlo.width() != wanted))
        return std::nullopt;
    return Shown{tavlo.frameGeometry(), test.vitra().frameGeometry(),
                 QGuiApplication::primaryScreen()->availableGeometry()};
}

// Natively, only sway knows where the windows stand: its tree, once it has
// both windows at the sizes Qt gave them.
std::optional<Shown> shown_by_sway(TestGame& test)
{
    const QJsonObject tree =
        ask_sway(sway_socket(), SwayRequest::GetTree, {}, WINDOW_WAIT_MS).object();
    const auto table = find_sway_window(tree, ::getpid(), test.tavlo().windowTitle());
    const auto reward = find_sway_window(tree, ::getpid(), test.vitra().windowTitle());
    if (!table || !reward || table->inside.size() != test.tavlo().size()
        || reward->inside.size() != test.vitra().size())
        return std::nullopt;
    return Shown{table->frame, reward->frame, table->area};
}

std::optional<Shown> shown(TestGame& test)
{
    return natively_under_sway() ? shown_by_sway(test) : shown_on_x11(test);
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
    if (natively_under_sway())
        QVERIFY2(!sway_socket().isEmpty(), "natively, this runs under sway");
    else
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    const QSize size = QGuiApplication::primaryScreen()->size();
    QCOMPARE(size, QSize(1600, 1000));
}

void TestSideBySide::qt_reads_the_window_managers_work_area()
{
    if (natively_under_sway())
        QSKIP("Wayland tells a client no work area; sway's tree gives it");
    // i3 publishes none; Qt then takes the whole screen.
    const QRect published = work_area();
    const QScreen* screen = QGuiApplication::primaryScreen();
    QCOMPARE(screen->availableGeometry(), published.isValid() ? published : screen->geometry());
}

void TestSideBySide::check_apart(TestGame& test, const QString& after)
{
    // qWaitFor looks again every 10 ms; QTRY's 50 ms step after each of
    // some 500 clicks would be most of the run.
    std::optional<Shown> now;
    const bool agreed = QTest::qWaitFor([&] { return (now = shown(test)).has_value(); }, WINDOW_WAIT_MS);
    QVERIFY2(agreed, qPrintable(after + QStringLiteral(": the window manager shows the sizes %1 and %2")
                                            .arg(described(test.tavlo().geometry()),
                                                 described(test.vitra().geometry()))));
    const QString where = after + QStringLiteral(": table ") + described(now->table)
                          + QStringLiteral(", reward ") + described(now->reward)
                          + QStringLiteral(", area ") + described(now->area);
    QVERIFY2(!now->table.intersects(now->reward), qPrintable(where));
    QVERIFY2(now->area.contains(now->table), qPrintable(where));
    QVERIFY2(now->area.contains(now->reward), qPrintable(where));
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
    // Natively, Qt knows nothing of the frame sway draws.
    QVERIFY(natively_under_sway() ? QTest::qWaitForWindowExposed(&test.tavlo())
                                  : wait_for_frame(test.tavlo()));
    QVERIFY(QTest::qWaitForWindowExposed(&test.vitra()));
    // The main window is placed again once the window manager has framed it;
    // sway moves both once it shows them.
    const auto beside = [&] {
        const std::optional<Shown> now = shown(test);
        return now && now->table.right() < now->reward.left();
    };
    QVERIFY2(QTest::qWaitFor(beside, WINDOW_WAIT_MS),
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
