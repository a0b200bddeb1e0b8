#include "support/frames.h"
#include "support/reward_sizes.h"
#include "support/test_game.h"
#include "toolkit/twips.h"
#include "round/card_table.h"

#include <QScreen>
#include <QTest>

// Where the game's two windows first stand. ctest runs this on screens of
// several sizes, offscreen and on X with a window manager; TAVLO_TEST_SCREEN
// names the size a run is meant to have.

namespace {

// Whether one edge of a window lies within the area: wholly, if the window
// fits; a window longer than the area gives up its border first, so that
// what lies inside the border starts within the area.
bool edge_within(int frame_start, int inside_start, int length, int area_start, int area_length)
{
    if (length > area_length)
        return frame_start <= area_start && inside_start >= area_start;
    return frame_start >= area_start && frame_start + length <= area_start + area_length;
}

// The two windows at their largest: the card table with all nine columns in
// view, and the reward window as wide as the widest picture and as tall as
// the tallest grows before a deal moves on: by one win step past it.
QRect largest_table(const Tavlo& tavlo)
{
    const QRect frame = tavlo.frameGeometry();
    const int wide = to_pixels(DEAL_WIDTH + (HAND_SLOTS - 2) * CARD_STEP)
                     + frame.width() - tavlo.width();
    return QRect(frame.topLeft(), QSize(wide, frame.height()));
}

QRect largest_reward(const RevealWindow& vitra)
{
    QSize largest;
    for (const QSizeF& picture : GIRL_SIZES)
        largest = largest.expandedTo(QSize(to_pixels(picture.width()),
                                           to_pixels(picture.height() + picture.width() / 10)));
    return QRect(vitra.frameGeometry().topLeft(), largest);
}

} // namespace

class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void each_window_starts_within_the_screen_data();
    void each_window_starts_within_the_screen();
    void where_the_screen_has_room_neither_window_can_cover_the_other();
};

void TestPlacement::initTestCase()
{
    const QString meant = qEnvironmentVariable("TAVLO_TEST_SCREEN");
    if (!meant.isEmpty()) {
        const QSize size = QGuiApplication::primaryScreen()->size();
        QCOMPARE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), meant);
    }
}

void TestPlacement::each_window_starts_within_the_screen_data()
{
    QTest::addColumn<bool>("main");
    QTest::newRow("main window") << true;
    QTest::newRow("reward window") << false;
}

void TestPlacement::each_window_starts_within_the_screen()
{
    QFETCH(bool, main);

    TestGame test;
    QWidget& window = main ? static_cast<QWidget&>(test.tavlo()) : test.vitra();
    QVERIFY(wait_for_frame(window));

    const QRect area = window.screen()->availableGeometry();
    const auto placed = [&] {
        const QRect frame = window.frameGeometry();
        const QRect inside = window.geometry();
        return edge_within(frame.x(), inside.x(), frame.width(), area.x(), area.width())
               && edge_within(frame.y(), inside.y(), frame.height(), area.y(), area.height());
    };
    // A window framed after it showed is placed again for its frame.
    const auto where = [&] {
        const QRect frame = window.frameGeometry();
        return QStringLiteral("frame %1,%2 %3x%4 on a %5x%6 area")
            .arg(frame.x())
            .arg(frame.y())
            .arg(frame.width())
            .arg(frame.height())
            .arg(area.width())
            .arg(area.height());
    };
    QTRY_VERIFY2(placed(), qPrintable(where()));
}

void TestPlacement::where_the_screen_has_room_neither_window_can_cover_the_other()
{
    TestGame test;
    QVERIFY(wait_for_frame(test.tavlo()));
    QVERIFY(wait_for_frame(test.vitra()));

    const QRect area = test.tavlo().screen()->availableGeometry();
    const QSize table = largest_table(test.tavlo()).size();
    const QSize reward = largest_reward(test.vitra()).size();
    if (table.width() + reward.width() > area.width()
        && table.height() + reward.height() > area.height())
        QSKIP("This screen has no room for both windows at their largest");
    // Placed again once the main window's frame is known.
    QTRY_VERIFY2(!largest_table(test.tavlo()).intersects(largest_reward(test.vitra()))
                     && area.contains(largest_table(test.tavlo()))
                     && area.contains(largest_reward(test.vitra())),
                 "both windows at their largest, clear of each other, within the area");
}

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
