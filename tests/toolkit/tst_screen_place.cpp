/*
 * Checks where windows are placed within a screen's area. fit_within is tried on given frames and
 * areas, place_on_screen on a real shown window whose frame comes late, and side_by_side on fixed
 * rows and then over thousands of area sizes. initTestCase runs first and stops the run if the
 * screen is not the one the run is meant for. The sizes and margins in the anonymous namespace are
 * shared by the side_by_side rows and the sweep, and outer turns a start point into the rectangle
 * a window takes at its largest.
 */
#include "support/frames.h"
#include "support/placement.h"
#include "support/screens.h"
#include "toolkit/screen_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <algorithm>

// Where a window is placed so that it stays on its screen, and where two
// windows that grow start so that neither ever covers the other. ctest runs
// this offscreen and on X under openbox, which frames a window only after it
// shows, on screens of several sizes; TAVLO_TEST_SCREEN names the size a run
// is meant to have.

namespace {

// Two windows of about the game's sizes: one as wide as the card table at
// nine columns, under openbox's frame, and a frameless one as large as the
// reward window grows. The rule knows nothing of the game.
const QSize TABLE(795, 495);
// Left, top, right, bottom: TABLE grows by these to 797 x 520.
const QMargins OPENBOX(1, 20, 1, 5);
const QSize REWARD(362, 448);
// REWARD_DESIGN's x of 370 lies inside TABLE's outer width of 797, so at full size the two meet
// unless one moves.
const QPoint TABLE_DESIGN(0, 62);
const QPoint REWARD_DESIGN(370, 62);

// at names the frame's top-left, so TABLE under OPENBOX at (0, 62) spans 797 x 520 from there.
QRect outer(QPoint at, QSize largest, const QMargins& frame)
{
    return QRect(at, largest.grownBy(frame));
}

} // namespace

class TestScreenPlace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void a_window_moves_only_as_far_as_the_screen_needs_data();
    void a_window_moves_only_as_far_as_the_screen_needs();
    void a_framed_window_is_placed_again_within_the_screen_data();
    void a_framed_window_is_placed_again_within_the_screen();
    void each_window_starts_where_the_area_leaves_room_data();
    void each_window_starts_where_the_area_leaves_room();
    void windows_that_fit_together_never_meet_data();
    void windows_that_fit_together_never_meet();
};

void TestScreenPlace::initTestCase()
{
    // Stops the run when screen_other_than_meant reports a difference, so no row runs on a screen
    // size the run was not meant for.
    const QString other = screen_other_than_meant();
    QVERIFY2(other.isEmpty(), qPrintable(other));
}

void TestScreenPlace::a_window_moves_only_as_far_as_the_screen_needs_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QMargins>("border");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("place");

    // The main window under openbox, 172 x 515 with its frame, and the reward window.
    const QMargins openbox(1, 20, 1, 1);
    // The bottom at 62 + 515 = 577 lies within 768, so nothing moves; in an area exactly 577 tall
    // it still fits.
    QTest::newRow("it fits where it is") << QRect(0, 62, 172, 515) << openbox
                                         << QRect(0, 0, 1024, 768) << QPoint(0, 62);
    QTest::newRow("just fits where it is") << QRect(0, 62, 172, 515) << openbox
                                           << QRect(0, 0, 800, 577) << QPoint(0, 62);
    // Moved up by the overflow only: 560 - 515 = 45.
    QTest::newRow("too low: up until it touches the bottom")
        << QRect(0, 62, 172, 515) << openbox << QRect(0, 0, 800, 560) << QPoint(0, 45);
    // 640 - 313 = 327, so the right edge meets the area's.
    QTest::newRow("too far right: left until it touches the edge")
        << QRect(370, 62, 313, 34) << QMargins() << QRect(0, 0, 640, 480) << QPoint(327, 62);
    // A frame above the area's top comes down to it, at 30.
    QTest::newRow("a panel at the top: down into the area")
        << QRect(0, 10, 172, 515) << openbox << QRect(0, 30, 1024, 738) << QPoint(0, 30);
    QTest::newRow("a second screen to the right")
        << QRect(0, 62, 313, 34) << QMargins() << QRect(1024, 0, 640, 480)
        << QPoint(1024, 62);
    // The bottom would need y = 480 - 515 = -35, but the frame rises no further than its top
    // border, so y is -20 and only the title bar leaves the screen.
    QTest::newRow("taller than the screen: the title bar gives way")
        << QRect(0, 62, 172, 515) << openbox << QRect(0, 0, 640, 480) << QPoint(0, -20);
    // 505 - 515 = -10 lies above -20, so only 10 of the 20 title pixels go.
    QTest::newRow("a little taller than the screen: only part of the title bar goes")
        << QRect(0, 62, 172, 515) << openbox << QRect(0, 0, 800, 505) << QPoint(0, -10);
    // With no border nothing may leave, so the top stays at the area's 0.
    QTest::newRow("taller with no border: the top stays")
        << QRect(0, 62, 172, 494) << QMargins() << QRect(0, 0, 640, 480) << QPoint(0, 0);
    // The same rule across: 640 - 700 = -60 is held at the left border, -3.
    QTest::newRow("wider than the screen: the left border gives way")
        << QRect(370, 62, 700, 34) << QMargins(3, 0, 3, 0) << QRect(0, 0, 640, 480)
        << QPoint(-3, 62);
}

void TestScreenPlace::a_window_moves_only_as_far_as_the_screen_needs()
{
    QFETCH(QRect, frame);
    QFETCH(QMargins, border);
    QFETCH(QRect, area);
    QFETCH(QPoint, place);
    QCOMPARE(fit_within(frame, border, area), place);
}

void TestScreenPlace::a_framed_window_is_placed_again_within_the_screen_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QPoint>("asked");

    // The card table is 170 x 496 inside its frame.
    QTest::newRow("the card table at its design place") << QSize(170, 496) << QPoint(0, 62);
    // Places far off any screen must be pulled back onto it.
    QTest::newRow("asked for beyond the right edge") << QSize(300, 200) << QPoint(3000, 62);
    QTest::newRow("asked for below the bottom") << QSize(300, 200) << QPoint(0, 3000);
    // At 1700 tall the window cannot fit, so it can only be placed as near as fits.
    QTest::newRow("taller than any screen") << QSize(300, 1700) << QPoint(0, 62);
}

// A window manager frames a window only once it shows, and a frame that
// arrives late must not push the window off the screen.
void TestScreenPlace::a_framed_window_is_placed_again_within_the_screen()
{
    QFETCH(QSize, client);
    QFETCH(QPoint, asked);

    // A title bar and close button ask the window manager for a frame; setFixedSize keeps the
    // client size the same before and after framing.
    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                | Qt::WindowCloseButtonHint);
    window.setFixedSize(client);
    // The place is given before show, while the frame becomes known only afterwards.
    place_on_screen(window, asked);
    window.show();
    QVERIFY2(wait_for_frame(window), "the window was not shown and framed");

    // availableGeometry leaves out panels, so the check is against the area windows may use.
    const QRect area = window.screen()->availableGeometry();
    // Placed again once the frame is known: at once, when the frame arrives.
    const auto placed = [&] { return placed_as_near_as_fits(window, asked, area); };
    // qWaitFor polls until the window is placed or PLACE_WAIT_MS pass; on failure the message
    // shows the frame against the area.
    QVERIFY2(QTest::qWaitFor(placed, PLACE_WAIT_MS), qPrintable(frame_on_area(window, area)));
}

void TestScreenPlace::each_window_starts_where_the_area_leaves_room_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("left_largest");
    QTest::addColumn<QMargins>("left_frame");
    QTest::addColumn<QPoint>("left_design");
    QTest::addColumn<QSize>("right_largest");
    QTest::addColumn<QPoint>("right_design");
    QTest::addColumn<QPoint>("left");
    QTest::addColumn<QPoint>("right");

    // 170 x 495 under openbox is 172 x 520 and ends at x 172, short of 370, so both keep their
    // design places.
    QTest::newRow("small windows keep their design places")
        << QRect(0, 0, 1600, 1000) << QSize(170, 495) << OPENBOX << TABLE_DESIGN << QSize(313, 34)
        << REWARD_DESIGN << QPoint(0, 62) << QPoint(370, 62);
    // TABLE's frame ends at 0 + 797, so the right window starts at 797; a frame 4 pixels wider on
    // each side makes it 803.
    QTest::newRow("the right window stands clear of the left one at its widest")
        << QRect(0, 0, 1600, 1000) << TABLE << OPENBOX << TABLE_DESIGN << REWARD << REWARD_DESIGN
        << QPoint(0, 62) << QPoint(797, 62);
    QTest::newRow("a wider frame moves the right window as far")
        << QRect(0, 0, 1600, 1000) << TABLE << QMargins(4, 37, 4, 4) << TABLE_DESIGN << REWARD
        << REWARD_DESIGN << QPoint(0, 62) << QPoint(803, 62);
    // A left panel of 48 shifts both by 48: 48 + 797 = 845.
    QTest::newRow("a panel on the left moves both")
        << QRect(48, 0, 1552, 1000) << TABLE << OPENBOX << TABLE_DESIGN << REWARD << REWARD_DESIGN
        << QPoint(48, 62) << QPoint(845, 62);
    QTest::newRow("a top panel below the design's top moves both down")
        << QRect(0, 80, 1600, 920) << TABLE << OPENBOX << TABLE_DESIGN << REWARD << REWARD_DESIGN
        << QPoint(0, 80) << QPoint(797, 80);
    // The left window's 62 + 520 = 582 overflows 540, so it rises to 20; the right window's 62 +
    // 448 = 510 fits, so it stays.
    QTest::newRow("a low area lifts each only as far as it must")
        << QRect(0, 0, 1600, 540) << TABLE << OPENBOX << TABLE_DESIGN << REWARD << REWARD_DESIGN
        << QPoint(0, 20) << QPoint(797, 62);
    // 797 + 362 = 1159, exactly the area's width.
    QTest::newRow("side by side with not a pixel to spare")
        << QRect(0, 0, 1159, 800) << TABLE << OPENBOX << TABLE_DESIGN << REWARD << REWARD_DESIGN
        << QPoint(0, 62) << QPoint(797, 62);
    // One pixel short of 1159, the right window drops below the left to 62 + 520 = 582 and keeps
    // its design x; 582 + 448 = 1030 fits within 1200.
    QTest::newRow("one pixel too narrow but tall enough: one above the other")
        << QRect(0, 0, 1158, 1200) << TABLE << OPENBOX << TABLE_DESIGN << REWARD << REWARD_DESIGN
        << QPoint(0, 62) << QPoint(370, 582);
    // With neither placement fitting, the right window goes to the far edge: 1024 - 362 = 662.
    QTest::newRow("1024x768: opposite edges, overlapping only at eight and nine columns")
        << QRect(0, 0, 1024, 768) << TABLE << OPENBOX << TABLE_DESIGN << REWARD << REWARD_DESIGN
        << QPoint(0, 62) << QPoint(662, 62);
    QTest::newRow("1024x768 under a top panel")
        << QRect(0, 30, 1024, 738) << TABLE << OPENBOX << TABLE_DESIGN << REWARD << REWARD_DESIGN
        << QPoint(0, 62) << QPoint(662, 62);
    // Stacking needs 520 + 448 = 968 rows, more than 900, so the left window goes to the top and
    // the right one to the bottom: 900 - 448 = 452.
    QTest::newRow("narrow and tall: one above the other overlaps less")
        << QRect(0, 0, 800, 900) << TABLE << OPENBOX << TABLE_DESIGN << REWARD << REWARD_DESIGN
        << QPoint(0, 0) << QPoint(370, 452);
    // 797 x 520 is larger than 640 x 480, so it starts at the corner; the reward window ends at
    // the far corner, 640 - 362 = 278 and 480 - 448 = 32.
    QTest::newRow("640x480: a window larger than the area starts at its edge")
        << QRect(0, 0, 640, 480) << TABLE << OPENBOX << TABLE_DESIGN << REWARD << REWARD_DESIGN
        << QPoint(0, 0) << QPoint(278, 32);
}

void TestScreenPlace::each_window_starts_where_the_area_leaves_room()
{
    QFETCH(QRect, area);
    QFETCH(QSize, left_largest);
    QFETCH(QMargins, left_frame);
    QFETCH(QPoint, left_design);
    QFETCH(QSize, right_largest);
    QFETCH(QPoint, right_design);
    QFETCH(QPoint, left);
    QFETCH(QPoint, right);

    // The right window is given no frame, as REWARD has none.
    const SideBySide at = side_by_side(area, {left_largest, left_frame, left_design},
                                       {right_largest, QMargins(), right_design});
    QCOMPARE(at.left, left);
    QCOMPARE(at.right, right);
}

void TestScreenPlace::windows_that_fit_together_never_meet_data()
{
    QTest::addColumn<QMargins>("frame");
    QTest::newRow("no window manager") << QMargins();
    QTest::newRow("openbox") << OPENBOX;
    QTest::newRow("GNOME on X11") << QMargins(0, 37, 0, 0);
}

void TestScreenPlace::windows_that_fit_together_never_meet()
{
    QFETCH(QMargins, frame);

    // The left window's outer size under this row's frame.
    const QSize l = TABLE.grownBy(frame);
    // 243 widths by 110 heights make 26,730 areas for each frame, all offset to (13, 29) so that
    // the checks do not rest on a zero origin.
    for (int width = 300; width <= 2000; width += 7) {
        for (int height = 200; height <= 1400; height += 11) {
            const QRect area(13, 29, width, height);
            const SideBySide at = side_by_side(area, {TABLE, frame, TABLE_DESIGN},
                                               {REWARD, QMargins(), REWARD_DESIGN});
            const QRect left = outer(at.left, TABLE, frame);
            const QRect right = outer(at.right, REWARD, QMargins());
            // Whether the two could fit beside each other, or one above the other, at all; only
            // then must they not meet.
            const bool fit_beside = l.width() + REWARD.width() <= width
                                    && std::max(l.height(), REWARD.height()) <= height;
            const bool fit_stacked = l.height() + REWARD.height() <= height
                                     && std::max(l.width(), REWARD.width()) <= width;
            // Windows with room never meet; each window that fits the area
            // alone lies wholly within it; a larger one starts at its
            // top-left corner.
            const bool sound =
                (!(fit_beside || fit_stacked) || !left.intersects(right))
                && (!(l.width() <= width && l.height() <= height) || area.contains(left))
                && (!(REWARD.width() <= width && REWARD.height() <= height)
                    || area.contains(right))
                && left.left() >= area.left() && left.top() >= area.top()
                && right.left() >= area.left() && right.top() >= area.top();
            // The first unsound area fails the row, naming its size and both start points.
            if (!sound)
                QFAIL(qPrintable(QStringLiteral("%1x%2: left %3,%4, right %5,%6")
                                     .arg(width)
                                     .arg(height)
                                     .arg(at.left.x())
                                     .arg(at.left.y())
                                     .arg(at.right.x())
                                     .arg(at.right.y())));
        }
    }
}

QTEST_MAIN(TestScreenPlace)
#include "tst_screen_place.moc"
