// The pictures under assets/ as committed: how each JPEG is encoded, its
// size and density, its @2x partner for HiDPI screens, and the icons. The
// game decodes them with Qt, which would accept far more than these checks
// do; they pin down the exact files the game was made with.
#include "support/jpeg_markers.h"
#include "support/reward_sizes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>
#include <vector>

namespace {

QString assetPath(const QString& relative)
{
    return QStringLiteral(TAVLO_ASSETS_DIR "/") + relative;
}

QByteArray readAsset(const QString& relative)
{
    QFile file(assetPath(relative));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The ordinary pictures: path stem under assets/, pixel size and density.
struct Picture {
    QString stem;
    QSize size;
    int dpi;
};

QList<Picture> pictures()
{
    QList<Picture> out;
    const char* suits = "pkbc";
    const char* ranks[] = {"6", "7", "8", "9", "10", "V", "D", "K", "T"};
    for (const char* rank : ranks) {
        for (int suit = 0; suit < 4; ++suit) {
            const QString face = QLatin1Char(suits[suit]) + QLatin1String(rank);
            const QSize size = face == QLatin1String("k10") ? QSize(102, 159) : QSize(102, 157);
            out.append({QStringLiteral("cards/") + face, size, 96});
        }
    }
    const int girlDpi[] = {200, 96, 96, 96, 96, 72, 200, 96, 72, 96, 96};
    for (int i = 0; i < 11; ++i)
        out.append({QStringLiteral("girls/girl%1").arg(i), (GIRL_SIZES[i] / 15).toSize(), girlDpi[i]});
    return out;
}

// The HiDPI partner of each picture has twice its pixels and twice its
// density, so it shows at the same physical size.
const struct {
    const char* suffix;
    int scale;
} kScales[] = {{"", 1}, {"@2x", 2}};

// One row per shipped JPEG, at each scale: its path under assets/, pixel
// size and density.
void addPictureRows()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("dpi");

    for (const auto& scale : kScales) {
        for (const Picture& picture : pictures()) {
            const QString path = picture.stem + QLatin1String(scale.suffix) + QStringLiteral(".jpg");
            QTest::newRow(qPrintable(QFileInfo(path).fileName()))
                << path << picture.size * scale.scale << picture.dpi * scale.scale;
        }
    }
}

// The icon files, each with its pixel size; tavlo.png is the 32 px one.
void addIconRows()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString name = size == 32 ? QStringLiteral("tavlo.png") : QStringLiteral("tavlo-%1.png").arg(size);
        QTest::newRow(qPrintable(name)) << QStringLiteral("icon/") + name << size;
    }
}

// How far `large`, averaged down by two in each direction, is from `small`:
// the mean difference per channel (0..255) in the worst 8 x 8 patch, the
// patches overlapping by half. A missing pip or letter is a patch far off;
// antialiasing and JPEG noise spread thinly.
double worstPatchDifference(const QImage& small, const QImage& large)
{
    const int width = small.width();
    const int height = small.height();
    std::vector<int> difference(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb block[] = {large.pixel(2 * x, 2 * y), large.pixel(2 * x + 1, 2 * y),
                                  large.pixel(2 * x, 2 * y + 1), large.pixel(2 * x + 1, 2 * y + 1)};
            const QRgb here = small.pixel(x, y);
            const auto channel = [&](int (*of)(QRgb)) {
                const int mean = (of(block[0]) + of(block[1]) + of(block[2]) + of(block[3]) + 2) / 4;
                return std::abs(mean - of(here));
            };
            difference[size_t(y) * size_t(width) + size_t(x)] = channel(qRed) + channel(qGreen) + channel(qBlue);
        }
    }
    constexpr int patch = 8;
    int worst = 0;
    for (int top = 0; top + patch <= height; top += patch / 2) {
        for (int left = 0; left + patch <= width; left += patch / 2) {
            int total = 0;
            for (int y = top; y < top + patch; ++y)
                for (int x = left; x < left + patch; ++x)
                    total += difference[size_t(y) * size_t(width) + size_t(x)];
            worst = qMax(worst, total);
        }
    }
    return worst / (3.0 * patch * patch);
}

// Builds tiny JPEG streams for the parser's own tests; the content of the
// tables does not matter to a marker reader, only the segment structure.
QByteArray segment(int marker, const QByteArray& payload)
{
    QByteArray out;
    out.append(char(0xFF)).append(char(marker));
    const int length = int(payload.size()) + 2;
    out.append(char(length >> 8)).append(char(length & 0xFF));
    return out + payload;
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

const QByteArray kSoi = bytes({0xFF, 0xD8});
const QByteArray kEoi = bytes({0xFF, 0xD9});

QByteArray app0(int major = 1, int minor = 1, int units = 1)
{
    return segment(0xE0, QByteArray("JFIF\0", 5) + bytes({major, minor, units, 0, 96, 0, 96, 0, 0}));
}

QByteArray dqt()
{
    return segment(0xDB, QByteArray(1, char(0)) + QByteArray(64, char(1)));
}

QByteArray frame(int marker, int lumaSampling = 0x22)
{
    return segment(marker, bytes({8, 0, 16, 0, 16, 3, 1, lumaSampling, 0, 2, 0x11, 1, 3, 0x11, 1}));
}

QByteArray dht()
{
    return segment(0xC4, bytes({0x00, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// A scan header and some entropy-coded bytes, including a stuffed FF00 and a
// restart marker, which belong to the scan and are not segments.
QByteArray scan()
{
    return segment(0xDA, bytes({3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0}))
           + bytes({0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD0, 0x56});
}

QByteArray minimalJpeg()
{
    return kSoi + app0() + dqt() + frame(0xC0) + dht() + scan() + kEoi;
}

} // namespace

class TestPictureFiles : public QObject
{
    Q_OBJECT

private slots:
    void jpeg_is_plain_baseline_jfif_data() { addPictureRows(); }
    void jpeg_is_plain_baseline_jfif();
    void jpeg_has_its_density_data() { addPictureRows(); }
    void jpeg_has_its_density();
    void jpeg_has_its_size_data() { addPictureRows(); }
    void jpeg_has_its_size();
    void hidpi_picture_is_its_partner_at_twice_the_size_data();
    void hidpi_picture_is_its_partner_at_twice_the_size();
    void first_and_seventh_reward_pictures_are_the_same_file_data();
    void first_and_seventh_reward_pictures_are_the_same_file();
    void no_other_files_beside_the_pictures_data();
    void no_other_files_beside_the_pictures();

    void icon_is_a_small_palette_image();
    void icon_is_a_disc_data();
    void icon_is_a_disc();
    void icon_has_its_size_and_is_clear_outside_the_disc_data() { addIconRows(); }
    void icon_has_its_size_and_is_clear_outside_the_disc();
    void icon_is_palette_at_32_px_and_full_colour_at_other_sizes_data();
    void icon_is_palette_at_32_px_and_full_colour_at_other_sizes();
    void icon_folder_holds_every_size_and_nothing_else();
    void icon_svg_is_well_formed_on_the_same_canvas();

    void checker_accepts_a_minimal_baseline_jpeg();
    void checker_rejects_data();
    void checker_rejects();
};

void TestPictureFiles::jpeg_is_plain_baseline_jfif()
{
    QFETCH(QString, path);
    const QByteArray file = readAsset(path);
    QVERIFY2(!file.isEmpty(), qPrintable(assetPath(path) + QStringLiteral(" is missing or empty")));
    const QStringList problems = jpeg_markers::baselineJfifProblems(file);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

void TestPictureFiles::jpeg_has_its_density()
{
    QFETCH(QString, path);
    QFETCH(int, dpi);
    const jpeg_markers::Parsed parsed = jpeg_markers::parse(readAsset(path));
    QVERIFY(parsed.segments.size() > 1);
    const auto jfif = jpeg_markers::jfifHeader(parsed.segments.at(1));
    QVERIFY(jfif.has_value());
    QCOMPARE(jfif->units, 1); // dots per inch
    QCOMPARE(jfif->xDensity, dpi);
    QCOMPARE(jfif->yDensity, dpi);
}

void TestPictureFiles::jpeg_has_its_size()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const jpeg_markers::Parsed parsed = jpeg_markers::parse(readAsset(path));
    QList<jpeg_markers::Frame> frames;
    for (const jpeg_markers::Segment& s : parsed.segments)
        if (const auto f = jpeg_markers::frameHeader(s))
            frames.append(*f);
    QCOMPARE(frames.size(), 1);
    QCOMPARE(QSize(frames.first().width, frames.first().height), size);
    QCOMPARE(frames.first().components.size(), 3);
}

void TestPictureFiles::hidpi_picture_is_its_partner_at_twice_the_size_data()
{
    QTest::addColumn<QString>("stem");
    for (const Picture& picture : pictures())
        QTest::newRow(qPrintable(QFileInfo(picture.stem).fileName())) << picture.stem;
}

// Averaged down, the @2x picture must give back its 1x partner up to
// antialiasing and JPEG noise (at most about 15 levels in the worst patch);
// the closest pair of different faces, the same court card in two suits of
// one colour, differs by more than 38.
void TestPictureFiles::hidpi_picture_is_its_partner_at_twice_the_size()
{
    QFETCH(QString, stem);
    const QImage small(assetPath(stem + QStringLiteral(".jpg")));
    const QImage large(assetPath(stem + QStringLiteral("@2x.jpg")));
    QVERIFY(!small.isNull());
    QVERIFY(!large.isNull());
    QCOMPARE(large.size(), small.size() * 2);
    const double difference = worstPatchDifference(small, large);
    QVERIFY2(difference < 25, qPrintable(QStringLiteral("worst patch differs by %1").arg(difference)));
}

void TestPictureFiles::first_and_seventh_reward_pictures_are_the_same_file_data()
{
    QTest::addColumn<QString>("suffix");
    for (const auto& scale : kScales)
        QTest::newRow(*scale.suffix ? scale.suffix : "1x") << QString::fromLatin1(scale.suffix);
}

void TestPictureFiles::first_and_seventh_reward_pictures_are_the_same_file()
{
    QFETCH(QString, suffix);
    const QByteArray first = readAsset(QStringLiteral("girls/girl0%1.jpg").arg(suffix));
    QVERIFY(!first.isEmpty());
    QVERIFY(first == readAsset(QStringLiteral("girls/girl6%1.jpg").arg(suffix)));
}

void TestPictureFiles::no_other_files_beside_the_pictures_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("cards") << QStringLiteral("cards") << 2 * 36 << QStringLiteral(".jpg");
    QTest::newRow("girls") << QStringLiteral("girls") << 2 * 11 << QStringLiteral(".jpg");
}

// A stray or misnamed file would not be compiled in and a missing one
// would break the build; the counts and the rows above must agree.
void TestPictureFiles::no_other_files_beside_the_pictures()
{
    QFETCH(QString, folder);
    QFETCH(int, count);
    QFETCH(QString, suffix);
    const QStringList names = QDir(assetPath(folder)).entryList(QDir::Files);
    QCOMPARE(names.size(), count);
    for (const QString& name : names)
        QVERIFY2(name.endsWith(suffix), qPrintable(name));
}

void TestPictureFiles::icon_is_a_small_palette_image()
{
    const QByteArray png = readAsset(QStringLiteral("icon/tavlo.png"));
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

void TestPictureFiles::icon_is_a_disc_data()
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

void TestPictureFiles::icon_is_a_disc()
{
    QFETCH(QPoint, pixel);
    QFETCH(bool, opaque);
    const QImage icon(assetPath(QStringLiteral("icon/tavlo.png")));
    QVERIFY(!icon.isNull());
    QCOMPARE(qAlpha(icon.pixel(pixel)), opaque ? 255 : 0);
}

// Every pixel wholly outside the disc (radius 15.4 of the 32 px design) is
// clear, so the icon shows round on any background; every pixel well inside
// it is opaque.
void TestPictureFiles::icon_has_its_size_and_is_clear_outside_the_disc()
{
    QFETCH(QString, path);
    QFETCH(int, size);
    const QImage icon(assetPath(path));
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

void TestPictureFiles::icon_is_palette_at_32_px_and_full_colour_at_other_sizes_data()
{
    addIconRows();
}

// The 32 px icon is the 16-colour one; the others are 8-bit RGBA so their
// edges can blend smoothly into any background.
void TestPictureFiles::icon_is_palette_at_32_px_and_full_colour_at_other_sizes()
{
    QFETCH(QString, path);
    QFETCH(int, size);
    const QByteArray png = readAsset(path);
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
void TestPictureFiles::icon_folder_holds_every_size_and_nothing_else()
{
    QStringList expected = {QStringLiteral("tavlo.png"), QStringLiteral("tavlo.svg")};
    for (int size : {16, 22, 24, 48, 64, 128, 256})
        expected.append(QStringLiteral("tavlo-%1.png").arg(size));
    expected.sort();
    QStringList names = QDir(assetPath(QStringLiteral("icon"))).entryList(QDir::Files);
    names.sort();
    QCOMPARE(names, expected);
}

void TestPictureFiles::icon_svg_is_well_formed_on_the_same_canvas()
{
    QXmlStreamReader xml(readAsset(QStringLiteral("icon/tavlo.svg")));
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name().toString(), QStringLiteral("svg"));
    QCOMPARE(xml.attributes().value(QStringLiteral("viewBox")).toString(), QStringLiteral("0 0 32 32"));
    while (!xml.atEnd())
        xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
}

void TestPictureFiles::checker_accepts_a_minimal_baseline_jpeg()
{
    const QStringList problems = jpeg_markers::baselineJfifProblems(minimalJpeg());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

void TestPictureFiles::checker_rejects_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("problem");

    const QByteArray head = kSoi + app0();
    const QByteArray tail = dqt() + frame(0xC0) + dht() + scan() + kEoi;
    QTest::newRow("comment segment")
        << head + segment(0xFE, "made by hand") + tail << QStringLiteral("unexpected COM");
    QTest::newRow("Exif APP1 segment")
        << head + segment(0xE1, QByteArray("Exif\0\0", 6)) + tail << QStringLiteral("unexpected APP1");
    QTest::newRow("ICC APP2 segment")
        << head + segment(0xE2, "ICC_PROFILE") + tail << QStringLiteral("unexpected APP2");
    QTest::newRow("progressive frame")
        << head + dqt() + frame(0xC2) + dht() + scan() + kEoi << QStringLiteral("unexpected SOF2");
    QTest::newRow("two scans")
        << head + dqt() + frame(0xC0) + dht() + scan() + dht() + scan() + kEoi
        << QStringLiteral("2 scans, not one");
    QTest::newRow("4:4:4 sampling")
        << head + dqt() + frame(0xC0, 0x11) + dht() + scan() + kEoi
        << QStringLiteral("component sampling 1x1 1x1 1x1");
    QTest::newRow("JFIF 1.02")
        << kSoi + app0(1, 2) + tail << QStringLiteral("JFIF version 1.02");
    QTest::newRow("no JFIF header")
        << kSoi + tail << QStringLiteral("APP0 does not follow SOI");
    QTest::newRow("bytes after EOI")
        << minimalJpeg() + "junk" << QStringLiteral("4 bytes after EOI");
    QTest::newRow("cut short")
        << minimalJpeg().chopped(2) << QStringLiteral("ends before EOI");
}

void TestPictureFiles::checker_rejects()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, problem);
    const QStringList problems = jpeg_markers::baselineJfifProblems(file);
    QVERIFY2(problems.join(QStringLiteral("; ")).contains(problem),
             qPrintable(QStringLiteral("expected \"%1\", got \"%2\"").arg(problem, problems.join(QStringLiteral("; ")))));
}

QTEST_GUILESS_MAIN(TestPictureFiles)
#include "tst_picture_files.moc"
