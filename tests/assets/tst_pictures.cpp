// The pictures under assets/ as committed: how each JPEG is encoded, its
// size and density, and its @2x partner for HiDPI screens. The game decodes them with Qt, which would accept far more than these checks
// do; they pin down the exact files the game was made with.
#include "reward/picture_store.h"
#include "support/jpeg_markers.h"
#include "support/pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>

#include <cmath>
#include <vector>

namespace {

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
        out.append({QStringLiteral("girls/girl%1").arg(i), (PictureStore::SIZES[i] / 15).toSize(), girlDpi[i]});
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

} // namespace

class TestPictures : public QObject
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
};

void TestPictures::jpeg_is_plain_baseline_jfif()
{
    QFETCH(QString, path);
    const QByteArray file = read_asset(path);
    QVERIFY2(!file.isEmpty(), qPrintable(asset_path(path) + QStringLiteral(" is missing or empty")));
    const QStringList problems = jpeg_markers::baselineJfifProblems(file);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

void TestPictures::jpeg_has_its_density()
{
    QFETCH(QString, path);
    QFETCH(int, dpi);
    const jpeg_markers::Parsed parsed = jpeg_markers::parse(read_asset(path));
    QVERIFY(parsed.segments.size() > 1);
    const auto jfif = jpeg_markers::jfifHeader(parsed.segments.at(1));
    QVERIFY(jfif.has_value());
    QCOMPARE(jfif->units, 1); // dots per inch
    QCOMPARE(jfif->xDensity, dpi);
    QCOMPARE(jfif->yDensity, dpi);
}

void TestPictures::jpeg_has_its_size()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const jpeg_markers::Parsed parsed = jpeg_markers::parse(read_asset(path));
    QList<jpeg_markers::Frame> frames;
    for (const jpeg_markers::Segment& s : parsed.segments)
        if (const auto f = jpeg_markers::frameHeader(s))
            frames.append(*f);
    QCOMPARE(frames.size(), 1);
    QCOMPARE(QSize(frames.first().width, frames.first().height), size);
    QCOMPARE(frames.first().components.size(), 3);
}

void TestPictures::hidpi_picture_is_its_partner_at_twice_the_size_data()
{
    QTest::addColumn<QString>("stem");
    for (const Picture& picture : pictures())
        QTest::newRow(qPrintable(QFileInfo(picture.stem).fileName())) << picture.stem;
}

// Averaged down, the @2x picture must give back its 1x partner up to
// antialiasing and JPEG noise (at most about 15 levels in the worst patch);
// the closest pair of different faces, the same court card in two suits of
// one colour, differs by more than 38.
void TestPictures::hidpi_picture_is_its_partner_at_twice_the_size()
{
    QFETCH(QString, stem);
    const QImage small(asset_path(stem + QStringLiteral(".jpg")));
    const QImage large(asset_path(stem + QStringLiteral("@2x.jpg")));
    QVERIFY(!small.isNull());
    QVERIFY(!large.isNull());
    QCOMPARE(large.size(), small.size() * 2);
    const double difference = worstPatchDifference(small, large);
    QVERIFY2(difference < 25, qPrintable(QStringLiteral("worst patch differs by %1").arg(difference)));
}

void TestPictures::first_and_seventh_reward_pictures_are_the_same_file_data()
{
    QTest::addColumn<QString>("suffix");
    for (const auto& scale : kScales)
        QTest::newRow(*scale.suffix ? scale.suffix : "1x") << QString::fromLatin1(scale.suffix);
}

void TestPictures::first_and_seventh_reward_pictures_are_the_same_file()
{
    QFETCH(QString, suffix);
    const QByteArray first = read_asset(QStringLiteral("girls/girl0%1.jpg").arg(suffix));
    QVERIFY(!first.isEmpty());
    QVERIFY(first == read_asset(QStringLiteral("girls/girl6%1.jpg").arg(suffix)));
}

void TestPictures::no_other_files_beside_the_pictures_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("cards") << QStringLiteral("cards") << 2 * 36 << QStringLiteral(".jpg");
    QTest::newRow("girls") << QStringLiteral("girls") << 2 * 11 << QStringLiteral(".jpg");
}

// A stray or misnamed file would not be compiled in and a missing one
// would break the build; the counts and the rows above must agree.
void TestPictures::no_other_files_beside_the_pictures()
{
    QFETCH(QString, folder);
    QFETCH(int, count);
    QFETCH(QString, suffix);
    const QStringList names = QDir(asset_path(folder)).entryList(QDir::Files);
    QCOMPARE(names.size(), count);
    for (const QString& name : names)
        QVERIFY2(name.endsWith(suffix), qPrintable(name));
}

QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
