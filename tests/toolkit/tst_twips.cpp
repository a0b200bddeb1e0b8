#include "support/frames.h"
#include "toolkit/image_view.h"
#include "toolkit/screen_place.h"
#include "toolkit/twips.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWindow>

#include <cmath>

class TestToolkit : public QObject
{
    Q_OBJECT

private slots:
    void lengths_become_whole_pixels_data();
    void lengths_become_whole_pixels();
    void outer_sizes_include_the_real_frame_data();
    void outer_sizes_include_the_real_frame();
    void an_image_view_takes_the_natural_size_and_cuts_without_scaling();
    void a_window_asked_for_no_height_keeps_a_pixel_where_it_stood();
    void a_window_moves_only_as_far_as_the_screen_needs_data();
    void a_window_moves_only_as_far_as_the_screen_needs();
};

void TestToolkit::lengths_become_whole_pixels_data()
{
    QTest::addColumn<float>("twips");
    QTest::addColumn<int>("pixels");

    QTest::newRow("a whole pixel") << 2685.0f << 179;
    QTest::newRow("213 is nearer 14 pixels") << 213.0f << 14;
    QTest::newRow("87.75 is nearer 6 pixels") << 87.75f << 6;
    QTest::newRow("half a pixel rounds up") << 7.5f << 1;
    QTest::newRow("zero") << 0.0f << 0;
    QTest::newRow("below zero is nothing") << -46.5f << 0;
    QTest::newRow("not a number is nothing") << float(NAN) << 0;
    QTest::newRow("beyond any window") << 1e30f << QWIDGETSIZE_MAX;
}

void TestToolkit::lengths_become_whole_pixels()
{
    QFETCH(float, twips);
    QFETCH(int, pixels);
    QCOMPARE(to_pixels(twips), pixels);
}

void TestToolkit::outer_sizes_include_the_real_frame_data()
{
    QTest::addColumn<bool>("frameless");
    QTest::newRow("framed window") << false;
    QTest::newRow("frameless window") << true;
}

void TestToolkit::outer_sizes_include_the_real_frame()
{
    QFETCH(bool, frameless);

    QWidget window(nullptr, frameless ? Qt::Window | Qt::FramelessWindowHint : Qt::Window);
    window.resize(100, 100);
    window.show();
    QVERIFY(wait_for_frame(window));
    const QSize frame = window.frameGeometry().size() - window.size();
    QCOMPARE(frame.isEmpty(), frameless);

    set_outer_width(window, 2685);
    set_outer_height(window, 4000);
    QCOMPARE(outer_width(window), 2685.0f);
    QCOMPARE(window.width(), 179 - frame.width());
    QCOMPARE(outer_height(window), to_twips(to_pixels(4000)));
    QCOMPARE(window.height(), to_pixels(4000) - frame.height());
    // Its edges are fixed at the size set.
    QCOMPARE(window.minimumSize(), window.maximumSize());

    // Less than nothing inside the frame still leaves a pixel to show.
    set_outer_height(window, -5);
    QCOMPARE(window.height(), 1);
}

void TestToolkit::an_image_view_takes_the_natural_size_and_cuts_without_scaling()
{
    QImage image(102, 157, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 2, y, (x + y) % 256));
    // A stated density changes nothing: a picture is as large as its pixels.
    image.setDotsPerMeterX(7874);
    image.setDotsPerMeterY(7874);

    ImageView view;
    view.resize(10, 10);
    view.set_picture(QPixmap::fromImage(image));
    QCOMPARE(width_of(view), 1530.0f);
    QCOMPARE(height_of(view), 2355.0f);

    set_height(view, 1455);
    set_width(view, 1215);
    QCOMPARE(view.size(), QSize(81, 97));
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(81, 97));
    QCOMPARE(shown, image.copy(0, 0, 81, 97));
}

void TestToolkit::a_window_asked_for_no_height_keeps_a_pixel_where_it_stood()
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
    QCOMPARE(outer_height(window), 15.0f);
    // It changes width meanwhile, as at a deal, and grows again.
    set_outer_width(window, 4500);
    set_outer_height(window, 1500);
    QTRY_COMPARE(window.windowHandle()->geometry().size(), QSize(300, 100));
    QVERIFY(window.windowHandle()->isExposed());
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(100, 50));
    QCOMPARE(window.minimumSize(), window.maximumSize());
}

void TestToolkit::a_window_moves_only_as_far_as_the_screen_needs_data()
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

void TestToolkit::a_window_moves_only_as_far_as_the_screen_needs()
{
    QFETCH(QRect, frame);
    QFETCH(QMargins, border);
    QFETCH(QRect, area);
    QFETCH(QPoint, place);
    QCOMPARE(fit_within(frame, border, area), place);
}

QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
