#include "support/frames.h"
#include "support/placement.h"
#include "support/screens.h"
#include "toolkit/screen_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

// Where a window is placed so that it stays on its screen. ctest runs this
// offscreen and on X under openbox, which frames a window only after it shows,
// on screens of several sizes; TAVLO_TEST_SCREEN names the size a run is meant
// to have.

class TestScreenPlace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void a_window_moves_only_as_far_as_the_screen_needs_data();
    void a_window_moves_only_as_far_as_the_screen_needs();
    void a_framed_window_is_placed_again_within_the_screen_data();
    void a_framed_window_is_placed_again_within_the_screen();
};

void TestScreenPlace::initTestCase()
{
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
    QTest::newRow("it fits where it is") << QRect(0, 62, 172, 515) << openbox
                                         << QRect(0, 0, 1024, 768) << QPoint(0, 62);
    QTest::newRow("just fits where it is") << QRect(0, 62, 172, 515) << openbox
                                           << QRect(0, 0, 800, 577) << QPoint(0, 62);
    QTest::newRow("too low: up until it touches the bottom")
        << QRect(0, 62, 172, 515) << openbox << QRect(0, 0, 800, 560) << QPoint(0, 45);
    QTest::newRow("too far right: left until it touches the edge")
        << QRect(370, 62, 313, 34) << QMargins() << QRect(0, 0, 640, 480) << QPoint(327, 62);
    QTest::newRow("a panel at the top: down into the area")
        << QRect(0, 10, 172, 515) << openbox << QRect(0, 30, 1024, 738) << QPoint(0, 30);
    QTest::newRow("a second screen to the right")
        << QRect(0, 62, 313, 34) << QMargins() << QRect(1024, 0, 640, 480)
        << QPoint(1024, 62);
    QTest::newRow("taller than the screen: the title bar gives way")
        << QRect(0, 62, 172, 515) << openbox << QRect(0, 0, 640, 480) << QPoint(0, -20);
    QTest::newRow("a little taller than the screen: only part of the title bar goes")
        << QRect(0, 62, 172, 515) << openbox << QRect(0, 0, 800, 505) << QPoint(0, -10);
    QTest::newRow("taller with no border: the top stays")
        << QRect(0, 62, 172, 494) << QMargins() << QRect(0, 0, 640, 480) << QPoint(0, 0);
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
    QTest::newRow("asked for beyond the right edge") << QSize(300, 200) << QPoint(3000, 62);
    QTest::newRow("asked for below the bottom") << QSize(300, 200) << QPoint(0, 3000);
    QTest::newRow("taller than any screen") << QSize(300, 1700) << QPoint(0, 62);
}

// A window manager frames a window only once it shows, and a frame that
// arrives late must not push the window off the screen.
void TestScreenPlace::a_framed_window_is_placed_again_within_the_screen()
{
    QFETCH(QSize, client);
    QFETCH(QPoint, asked);

    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                | Qt::WindowCloseButtonHint);
    window.setFixedSize(client);
    place_on_screen(window, asked);
    window.show();
    QVERIFY2(wait_for_frame(window), "the window was not shown and framed");

    const QRect area = window.screen()->availableGeometry();
    // Placed again once the frame is known: at once, when the frame arrives.
    const auto placed = [&] { return placed_as_near_as_fits(window, asked, area); };
    QVERIFY2(QTest::qWaitFor(placed, PLACE_WAIT_MS), qPrintable(frame_on_area(window, area)));
}

QTEST_MAIN(TestScreenPlace)
#include "tst_screen_place.moc"
