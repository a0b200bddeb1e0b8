#include "support/frames.h"
#include "support/test_game.h"
#include "toolkit/twips.h"

#include <QScreen>
#include <QTest>

// Where the game's two windows first stand. ctest runs this on screens of
// several sizes, offscreen and on X with a window manager; TAVLO_TEST_SCREEN
// names the size a run is meant to have.

namespace {

// Whether one edge of a window stands where it belongs: at the design's place
// if the window fits there; else touching the far side of the area; and for a
// window longer than the area, as far up or left as it goes while what lies
// inside its border still starts within the area.
bool edge_placed(int design, int frame_start, int inside_start, int length, int area_start,
                 int area_length)
{
    if (length > area_length)
        return frame_start <= area_start && inside_start >= area_start;
    if (design + length <= area_start + area_length)
        return frame_start == design;
    return frame_start + length == area_start + area_length;
}

} // namespace

class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void each_window_starts_as_near_its_design_place_as_the_screen_allows_data();
    void each_window_starts_as_near_its_design_place_as_the_screen_allows();
};

void TestPlacement::initTestCase()
{
    const QString meant = qEnvironmentVariable("TAVLO_TEST_SCREEN");
    if (!meant.isEmpty()) {
        const QSize size = QGuiApplication::primaryScreen()->size();
        QCOMPARE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), meant);
    }
}

void TestPlacement::each_window_starts_as_near_its_design_place_as_the_screen_allows_data()
{
    QTest::addColumn<bool>("main");
    QTest::addColumn<QPoint>("design");
    // The main window's frame at the screen's left edge; the reward window to its right.
    QTest::newRow("main window") << true << QPoint(0, to_pixels(930));
    QTest::newRow("reward window") << false << QPoint(to_pixels(5550), to_pixels(930));
}

void TestPlacement::each_window_starts_as_near_its_design_place_as_the_screen_allows()
{
    QFETCH(bool, main);
    QFETCH(QPoint, design);

    TestGame test;
    QWidget& window = main ? static_cast<QWidget&>(test.tavlo()) : test.vitra();
    QVERIFY(wait_for_frame(window));

    const QRect area = window.screen()->availableGeometry();
    const auto placed = [&] {
        const QRect frame = window.frameGeometry();
        const QRect inside = window.geometry();
        return edge_placed(design.x(), frame.x(), inside.x(), frame.width(), area.x(), area.width())
               && edge_placed(design.y(), frame.y(), inside.y(), frame.height(), area.y(),
                              area.height());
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

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
