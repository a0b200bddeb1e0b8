#include "icon_sizes.h"
#include "ui/tavlo.h"
#include "ui/window_icon.h"

#include <QImage>
#include <QTest>

namespace {

// No title bar, taskbar or switcher draws a window's icon larger than this.
constexpr int LARGEST_WINDOW_ICON = 128;

QList<QSize> window_sizes()
{
    QList<QSize> sizes;
    for (int size : ICON_SIZES)
        if (size <= LARGEST_WINDOW_ICON)
            sizes.append(QSize(size, size));
    return sizes;
}

QImage as_argb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// The window system asks the icon for every size it lists, copies each into
// every window, and shows what it gets: each must be the drawing made for
// that size, not another one scaled, and none larger than a title bar draws.
class TestWindowIcon : public QObject
{
    Q_OBJECT

private slots:
    void every_drawn_size_comes_as_drawn_data();
    void every_drawn_size_comes_as_drawn();
    void other_sizes_are_scaled_down_never_up_data();
    void other_sizes_are_scaled_down_never_up();
    void the_main_window_carries_every_size_up_to_128();
};

void TestWindowIcon::every_drawn_size_comes_as_drawn_data()
{
    QTest::addColumn<int>("size");
    for (QSize size : window_sizes())
        QTest::addRow("%d px", size.width()) << size.width();
}

void TestWindowIcon::every_drawn_size_comes_as_drawn()
{
    QFETCH(int, size);

    const QImage drawn(QStringLiteral(":/assets/icon/tavlo-%1.png").arg(size));
    QCOMPARE(drawn.size(), QSize(size, size));
    const QIcon icon = window_icon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    QCOMPARE(as_argb(icon.pixmap(QSize(size, size), 1.0).toImage()), as_argb(drawn));
}

void TestWindowIcon::other_sizes_are_scaled_down_never_up_data()
{
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QSize>("given");
    QTest::newRow("below the smallest") << QSize(8, 8) << QSize(8, 8);
    QTest::newRow("between two drawings") << QSize(40, 40) << QSize(40, 40);
    QTest::newRow("not square") << QSize(64, 20) << QSize(20, 20);
    QTest::newRow("above what a title bar draws") << QSize(256, 256) << QSize(128, 128);
}

void TestWindowIcon::other_sizes_are_scaled_down_never_up()
{
    QFETCH(QSize, wanted);
    QFETCH(QSize, given);

    const QIcon icon = window_icon();
    QCOMPARE(icon.actualSize(wanted), given);
    QCOMPARE(icon.pixmap(wanted, 1.0).size(), given);
}

void TestWindowIcon::the_main_window_carries_every_size_up_to_128()
{
    Tavlo tavlo;
    const QList<QSize> carried = tavlo.windowIcon().availableSizes();
    QCOMPARE(carried, window_sizes());
    QCOMPARE(carried.first(), QSize(16, 16));
    QCOMPARE(carried.last(), QSize(LARGEST_WINDOW_ICON, LARGEST_WINDOW_ICON));
}

QTEST_MAIN(TestWindowIcon)
#include "tst_window_icon.moc"
