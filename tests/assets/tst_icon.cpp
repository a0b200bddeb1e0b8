// The program icon under assets/icon as committed: the 16-colour 32 px
// icon, the same face at every other size the icon is drawn at, and the SVG.
#include "icon_sizes.h"
#include "support/pictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>

namespace {

// The icon files, each with its pixel size.
void addIconRows()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    for (int size : ICON_SIZES) {
        const QString name = QStringLiteral("tavlo-%1.png").arg(size);
        QTest::newRow(qPrintable(name)) << QStringLiteral("icon/") + name << size;
    }
}

} // namespace

class TestIcon : public QObject
{
    Q_OBJECT

private slots:
    void icon_is_a_small_palette_image();
    void icon_is_a_disc_data();
    void icon_is_a_disc();
    void icon_has_its_size_and_is_clear_outside_the_disc_data() { addIconRows(); }
    void icon_has_its_size_and_is_clear_outside_the_disc();
    void icon_is_palette_at_32_px_and_full_colour_at_other_sizes_data();
    void icon_is_palette_at_32_px_and_full_colour_at_other_sizes();
    void icon_folder_holds_every_size_and_nothing_else();
    void icon_svg_is_well_formed_on_the_same_canvas();
};

void TestIcon::icon_is_a_small_palette_image()
{
    const QByteArray png = read_asset(QStringLiteral("icon/tavlo-32.png"));
    QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
    // IHDR comes first: colour type 3 is a palette image.
    QCOMPARE(png.mid(12, 4), QByteArray("IHDR"));
    QCOMPARE(int(quint8(png.at(25))), 3);

    QImage icon;
    QVERIFY(icon.loadFromData(png, "PNG"));
    QCOMPARE(icon.size(), QSize(32, 32));
    QSet<QRgb> colours;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            colours.insert(icon.pixel(x, y));
    QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
    QVERIFY(icon.colorCount() <= 16);
}

void TestIcon::icon_is_a_disc_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("opaque");
    QTest::newRow("top-left corner") << QPoint(0, 0) << false;
    QTest::newRow("top-right corner") << QPoint(31, 0) << false;
    QTest::newRow("bottom-left corner") << QPoint(0, 31) << false;
    QTest::newRow("bottom-right corner") << QPoint(31, 31) << false;
    QTest::newRow("beside the corner") << QPoint(2, 2) << false;
    QTest::newRow("centre") << QPoint(16, 16) << true;
    QTest::newRow("inside the left edge") << QPoint(4, 16) << true;
    QTest::newRow("inside the top edge") << QPoint(16, 4) << true;
}

void TestIcon::icon_is_a_disc()
{
    QFETCH(QPoint, pixel);
    QFETCH(bool, opaque);
    const QImage icon(asset_path(QStringLiteral("icon/tavlo-32.png")));
    QVERIFY(!icon.isNull());
    QCOMPARE(qAlpha(icon.pixel(pixel)), opaque ? 255 : 0);
}

// Every pixel wholly outside the disc (radius 15.4 of the 32 px design) is
// clear, so the icon shows round on any background; every pixel well inside
// it is opaque.
void TestIcon::icon_has_its_size_and_is_clear_outside_the_disc()
{
    QFETCH(QString, path);
    QFETCH(int, size);
    const QImage icon(asset_path(path));
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());

    const double radius = 15.4 / 32.0 * size;
    const double halfDiagonal = std::sqrt(0.5);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double distance = std::hypot(x + 0.5 - size / 2.0, y + 0.5 - size / 2.0);
            const int alpha = qAlpha(icon.pixel(x, y));
            const QString where = QStringLiteral("pixel %1,%2 alpha %3").arg(x).arg(y).arg(alpha);
            if (distance > radius + halfDiagonal)
                QVERIFY2(alpha == 0, qPrintable(where));
            else if (distance < radius - 1.5)
                QVERIFY2(alpha == 255, qPrintable(where));
        }
    }
}

void TestIcon::icon_is_palette_at_32_px_and_full_colour_at_other_sizes_data()
{
    addIconRows();
}

// The 32 px icon is the 16-colour one; the others are 8-bit RGBA so their
// edges can blend smoothly into any background.
void TestIcon::icon_is_palette_at_32_px_and_full_colour_at_other_sizes()
{
    QFETCH(QString, path);
    QFETCH(int, size);
    const QByteArray png = read_asset(path);
    QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
    QCOMPARE(png.mid(12, 4), QByteArray("IHDR"));
    const int bitDepth = quint8(png.at(24));
    const int colourType = quint8(png.at(25));
    if (size == 32) {
        QCOMPARE(bitDepth, 4);
        QCOMPARE(colourType, 3); // palette
    } else {
        QCOMPARE(bitDepth, 8);
        QCOMPARE(colourType, 6); // RGBA
    }
}

// The hicolor theme's sizes and the SVG, named as the install expects them.
void TestIcon::icon_folder_holds_every_size_and_nothing_else()
{
    QStringList expected = {QStringLiteral("tavlo.svg")};
    for (int size : ICON_SIZES)
        expected.append(QStringLiteral("tavlo-%1.png").arg(size));
    expected.sort();
    QStringList names = QDir(asset_path(QStringLiteral("icon"))).entryList(QDir::Files);
    names.sort();
    QCOMPARE(names, expected);
}

void TestIcon::icon_svg_is_well_formed_on_the_same_canvas()
{
    QXmlStreamReader xml(read_asset(QStringLiteral("icon/tavlo.svg")));
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name().toString(), QStringLiteral("svg"));
    QCOMPARE(xml.attributes().value(QStringLiteral("viewBox")).toString(), QStringLiteral("0 0 32 32"));
    while (!xml.atEnd())
        xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
}

QTEST_GUILESS_MAIN(TestIcon)
#include "tst_icon.moc"
