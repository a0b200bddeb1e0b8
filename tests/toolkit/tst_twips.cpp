/*
 * Tests the conversions between twips and whole pixels, and the sizing of a window by its outer
 * size, frame included. The rows fix 15 twips to a pixel, so 2685 gives exactly 179. A set outer
 * size becomes a fixed size for the widget inside the frame, measured from the frame as actually
 * drawn. A height at or below zero is kept at one pixel, so the window stays on screen.
 */
#include "support/frames.h"
#include "toolkit/twips.h"

#include <QTest>
#include <QWindow>

#include <cmath>

class TestTwips : public QObject
{
    Q_OBJECT

private slots:
    void lengths_become_whole_pixels_data();
    void lengths_become_whole_pixels();
    void outer_sizes_include_the_real_frame_data();
    void outer_sizes_include_the_real_frame();
    void a_window_asked_for_no_height_keeps_a_pixel_where_it_stood();
};

void TestTwips::lengths_become_whole_pixels_data()
{
    QTest::addColumn<float>("twips");
    QTest::addColumn<int>("pixels");

    QTest::newRow("a whole pixel") << 2685.0f << 179;
    // 213 / 15 = 14.2 gives 14, and 87.75 / 15 = 5.85 gives 6. 7.5 / 15 = 0.5 is the halfway case,
    // rounded up to 1.
    QTest::newRow("213 is nearer 14 pixels") << 213.0f << 14;
    QTest::newRow("87.75 is nearer 6 pixels") << 87.75f << 6;
    QTest::newRow("half a pixel rounds up") << 7.5f << 1;
    QTest::newRow("zero") << 0.0f << 0;
    QTest::newRow("below zero is nothing") << -46.5f << 0;
    QTest::newRow("not a number is nothing") << float(NAN) << 0;
    // Lengths too large for a window clamp to QWIDGETSIZE_MAX rather than overflow an int.
    QTest::newRow("beyond any window") << 1e30f << QWIDGETSIZE_MAX;
}

void TestTwips::lengths_become_whole_pixels()
{
    QFETCH(float, twips);
    QFETCH(int, pixels);
    QCOMPARE(to_pixels(twips), pixels);
}

void TestTwips::outer_sizes_include_the_real_frame_data()
{
    QTest::addColumn<bool>("frameless");
    QTest::newRow("framed window") << false;
    QTest::newRow("frameless window") << true;
}

void TestTwips::outer_sizes_include_the_real_frame()
{
    QFETCH(bool, frameless);

    QWidget window(nullptr, frameless ? Qt::Window | Qt::FramelessWindowHint : Qt::Window);
    window.resize(100, 100);
    window.show();
    QVERIFY(wait_for_frame(window));
    // The frame's thickness as the window manager drew it; empty in the frameless row.
    const QSize frame = window.frameGeometry().size() - window.size();
    QCOMPARE(frame.isEmpty(), frameless);

    set_outer_width(window, 2685);
    set_outer_height(window, 4000);
    QCOMPARE(outer_width(window), 2685.0f);
    // 2685 twips is 179 pixels outside, so the widget gets 179 less the frame.
    QCOMPARE(window.width(), 179 - frame.width());
    // 4000 / 15 = 266.67 rounds to 267 pixels, which reads back as 4005 twips, not 4000. The outer
    // height reports what the pixels hold, not what was asked.
    QCOMPARE(outer_height(window), to_twips(to_pixels(4000)));
    QCOMPARE(window.height(), to_pixels(4000) - frame.height());
    // Its edges are fixed at the size set.
    QCOMPARE(window.minimumSize(), window.maximumSize());

    // Less than nothing inside the frame still leaves a pixel to show.
    set_outer_height(window, -5);
    QCOMPARE(window.height(), 1);
}

void TestTwips::a_window_asked_for_no_height_keeps_a_pixel_where_it_stood()
{
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(200, 100);
    window.move(100, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // A window with no height would leave the screen, and a window manager
    // might not give it back where it was, or at all.
    set_outer_height(window, 0);
    QCOMPARE(window.height(), 1);
    // One frameless pixel reads back as 15 twips.
    QCOMPARE(outer_height(window), 15.0f);
    // It changes width meanwhile, as at a deal, and grows again.
    set_outer_width(window, 4500);
    set_outer_height(window, 1500);
    // 4500 and 1500 twips are 300 by 100 pixels; QTRY_COMPARE waits until the window system has
    // applied the resize.
    QTRY_COMPARE(window.windowHandle()->geometry().size(), QSize(300, 100));
    QVERIFY(window.windowHandle()->isExposed());
    // The frame's top-left is still where move() put it before the height shrank.
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(100, 50));
    QCOMPARE(window.minimumSize(), window.maximumSize());
}

QTEST_MAIN(TestTwips)
#include "tst_twips.moc"
