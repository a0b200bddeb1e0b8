#include "ui/tavlo.h"
#include "ui/window_icon.h"

#include <QImage>
#include <QTest>

namespace {

const QList<QSize> drawn_sizes{{16, 16}, {22, 22}, {24, 24},   {32, 32},
                               {48, 48}, {64, 64}, {128, 128}, {256, 256}};

QImage as_argb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// The window system asks the icon for every size it lists and shows what it
// gets: each must be the drawing made for that size, not another one scaled.
class TestWindowIcon : public QObject
{
    Q_OBJECT

private slots:
    void every_drawn_size_comes_as_drawn_data();
    void every_drawn_size_comes_as_drawn();
    void other_sizes_are_scaled_down_never_up_data();
    void other_sizes_are_scaled_down_never_up();
    void the_main_window_carries_every_size();
};

void TestWindowIcon::every_drawn_size_comes_as_drawn_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("file");
    for (QSize size : drawn_sizes) {
        const int side = size.width();
        const QString file = side == 32 ? QStringLiteral(":/assets/icon/tavlo.png")
                                        : QStringLiteral(":/assets/icon/tavlo-%1.png").arg(side);
        QTest::addRow("%d px", side) << side << file;
    }
}

void TestWindowIcon::every_drawn_size_comes_as_drawn()
{
    QFETCH(int, size);
    QFETCH(QString, file);

    const QImage drawn(file);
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
    QTest::newRow("above the largest") << QSize(512, 512) << QSize(256, 256);
}

void TestWindowIcon::other_sizes_are_scaled_down_never_up()
{
    QFETCH(QSize, wanted);
    QFETCH(QSize, given);

    const QIcon icon = window_icon();
    QCOMPARE(icon.actualSize(wanted), given);
    QCOMPARE(icon.pixmap(wanted, 1.0).size(), given);
}

void TestWindowIcon::the_main_window_carries_every_size()
{
    Tavlo tavlo;
    QCOMPARE(tavlo.windowIcon().availableSizes(), drawn_sizes);
}

QTEST_MAIN(TestWindowIcon)
#include "tst_window_icon.moc"
