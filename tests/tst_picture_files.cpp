// The pictures under assets/ as committed: how each JPEG is encoded, its
// size and density, and the icon. The game decodes them with Qt, which
// would accept far more than these checks do; they pin down the exact files
// the game was made with.
#include "support/jpeg_markers.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// TAVLO_ASSETS_DIR is joined with "/" at compile time, so every path resolves against the build's
// assets directory.
QString assetPath(const QString& relative)
{
    return QStringLiteral(TAVLO_ASSETS_DIR "/") + relative;
}

QByteArray readAsset(const QString& relative)
{
    QFile file(assetPath(relative));
    // A missing or unreadable file gives an empty array, which callers check with isEmpty().
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// One row per shipped JPEG: its path under assets/, pixel size and density.
void addPictureRows()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("dpi");

    // Nine ranks times four suits make the 36 cards counted in no_other_files_beside_the_pictures.
    const char* suits = "pkbc";
    const char* ranks[] = {"6", "7", "8", "9", "10", "V", "D", "K", "T"};
    for (const char* rank : ranks) {
        for (int suit = 0; suit < 4; ++suit) {
            const QString face = QLatin1Char(suits[suit]) + QLatin1String(rank);
            // Only k10 is 159 pixels tall; every other card is 157, and all cards are 96 dpi.
            const QSize size = face == QLatin1String("k10") ? QSize(102, 159) : QSize(102, 157);
            QTest::newRow(qPrintable(face + QStringLiteral(".jpg")))
                << QStringLiteral("cards/%1.jpg").arg(face) << size << 96;
        }
    }

    // Indexed together with girlDpi by i, so both arrays and the loop bound of 11 must stay in
    // step with the folder count.
    const QSize girlSizes[] = {{206, 420}, {283, 420}, {241, 420}, {240, 420}, {293, 413}, {247, 420},
                               {206, 420}, {258, 420}, {362, 410}, {262, 420}, {239, 420}};
    // girl0 and girl6 share 206 by 420 at 200 dpi, in keeping with those two being the same file.
    const int girlDpi[] = {200, 96, 96, 96, 96, 72, 200, 96, 72, 96, 96};
    for (int i = 0; i < 11; ++i)
        QTest::newRow(qPrintable(QStringLiteral("girl%1.jpg").arg(i)))
            << QStringLiteral("girls/girl%1.jpg").arg(i) << girlSizes[i] << girlDpi[i];
}

// Builds tiny JPEG streams for the parser's own tests; the content of the
// tables does not matter to a marker reader, only the segment structure.
QByteArray segment(int marker, const QByteArray& payload)
{
    QByteArray out;
    out.append(char(0xFF)).append(char(marker));
    // The length counts its own two bytes: a 14-byte payload gives 16, written big-endian as 0x00
    // 0x10.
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
    // The explicit length 5 keeps the NUL after "JFIF", which a plain string literal would drop.
    // major and minor set the version, which the "JFIF 1.02" row changes.
    return segment(0xE0, QByteArray("JFIF\0", 5) + bytes({major, minor, units, 0, 96, 0, 96, 0, 0}));
}

QByteArray dqt()
{
    // One table of 64 entries behind a single leading byte.
    return segment(0xDB, QByteArray(1, char(0)) + QByteArray(64, char(1)));
}

QByteArray frame(int marker, int lumaSampling = 0x22)
{
    // lumaSampling replaces one byte of the frame header. The 4:4:4 row passes 0x11 and expects
    // "component sampling 1x1 1x1 1x1" from the checker.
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
    // The scan segment's length covers only its header; the entropy bytes after it run on until
    // EOI.
    return segment(0xDA, bytes({3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0}))
           + bytes({0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD0, 0x56});
}

QByteArray minimalJpeg()
{
    // The segments come in the usual baseline order: SOI, APP0, DQT, SOF0, DHT, SOS, EOI.
    return kSoi + app0() + dqt() + frame(0xC0) + dht() + scan() + kEoi;
}

} // namespace

class TestPictureFiles : public QObject
{
    Q_OBJECT

private slots:
    // Three tests share addPictureRows, so each runs over the same 47 rows: 36 cards and 11 girls.
    void jpeg_is_plain_baseline_jfif_data() { addPictureRows(); }
    void jpeg_is_plain_baseline_jfif();
    void jpeg_has_its_density_data() { addPictureRows(); }
    void jpeg_has_its_density();
    void jpeg_has_its_size_data() { addPictureRows(); }
    void jpeg_has_its_size();
    void first_and_seventh_reward_pictures_are_the_same_file();
    void no_other_files_beside_the_pictures_data();
    void no_other_files_beside_the_pictures();

    void icon_is_a_small_palette_image();
    void icon_is_a_disc_data();
    void icon_is_a_disc();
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
    // At least two segments must exist before at(1) is read; index 1 is the segment right after
    // SOI.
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
    // Exactly one frame header, and its three components make it a colour picture.
    QCOMPARE(frames.size(), 1);
    QCOMPARE(QSize(frames.first().width, frames.first().height), size);
    QCOMPARE(frames.first().components.size(), 3);
}

void TestPictureFiles::first_and_seventh_reward_pictures_are_the_same_file()
{
    const QByteArray first = readAsset(QStringLiteral("girls/girl0.jpg"));
    QVERIFY(!first.isEmpty());
    // Compared byte for byte, not as decoded images.
    QVERIFY(first == readAsset(QStringLiteral("girls/girl6.jpg")));
}

void TestPictureFiles::no_other_files_beside_the_pictures_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("cards") << QStringLiteral("cards") << 36 << QStringLiteral(".jpg");
    QTest::newRow("girls") << QStringLiteral("girls") << 11 << QStringLiteral(".jpg");
}

// A stray or misnamed file would not be compiled in and a missing one
// would break the build; the counts and the rows above must agree.
void TestPictureFiles::no_other_files_beside_the_pictures()
{
    QFETCH(QString, folder);
    QFETCH(int, count);
    QFETCH(QString, suffix);
    // QDir::Files lists no directories. The count must match the rows built by addPictureRows.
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
    // Offsets come from the PNG layout: 8 signature bytes and a 4-byte length put the chunk type
    // at 12. Its data starts at 16, and after width and height of four bytes each and the bit
    // depth at 24, the colour type is at 25.
    QCOMPARE(int(quint8(png.at(25))), 3);

    QImage icon;
    QVERIFY(icon.loadFromData(png, "PNG"));
    QCOMPARE(icon.size(), QSize(32, 32));
    QSet<QRgb> colours;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            colours.insert(icon.pixel(x, y));
    // Counts the colours actually used as well as the palette's size; both must stay within 16.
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
    // Two pixels in from the corner is still outside the disc; four in from an edge at mid-height
    // is inside it.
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
    // Exactly 0 or 255: these pixels may not be partly transparent.
    QCOMPARE(qAlpha(icon.pixel(pixel)), opaque ? 255 : 0);
}

void TestPictureFiles::icon_svg_is_well_formed_on_the_same_canvas()
{
    QXmlStreamReader xml(readAsset(QStringLiteral("icon/tavlo.svg")));
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name().toString(), QStringLiteral("svg"));
    // The same 32 by 32 canvas as the PNG icon.
    QCOMPARE(xml.attributes().value(QStringLiteral("viewBox")).toString(), QStringLiteral("0 0 32 32"));
    // Reads to the end so an error anywhere in the file is caught, not only in the root element.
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

    // Each row splices one fault between head and tail, or alters one of them, leaving the rest of
    // the minimal file unchanged.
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
    // A second DHT and scan before EOI make two scans.
    QTest::newRow("two scans")
        << head + dqt() + frame(0xC0) + dht() + scan() + dht() + scan() + kEoi
        << QStringLiteral("2 scans, not one");
    QTest::newRow("4:4:4 sampling")
        << head + dqt() + frame(0xC0, 0x11) + dht() + scan() + kEoi
        << QStringLiteral("component sampling 1x1 1x1 1x1");
    QTest::newRow("JFIF 1.02")
        << kSoi + app0(1, 2) + tail << QStringLiteral("JFIF version 1.02");
    // Without APP0, DQT follows SOI directly.
    QTest::newRow("no JFIF header")
        << kSoi + tail << QStringLiteral("APP0 does not follow SOI");
    // "junk" is 4 bytes, hence the count in the expected message.
    QTest::newRow("bytes after EOI")
        << minimalJpeg() + "junk" << QStringLiteral("4 bytes after EOI");
    // Dropping 2 bytes removes exactly the EOI marker.
    QTest::newRow("cut short")
        << minimalJpeg().chopped(2) << QStringLiteral("ends before EOI");
}

void TestPictureFiles::checker_rejects()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, problem);
    const QStringList problems = jpeg_markers::baselineJfifProblems(file);
    // A substring match on all the problems joined, so a row passes when the expected problem is
    // among the others.
    QVERIFY2(problems.join(QStringLiteral("; ")).contains(problem),
             qPrintable(QStringLiteral("expected \"%1\", got \"%2\"").arg(problem, problems.join(QStringLiteral("; ")))));
}

QTEST_GUILESS_MAIN(TestPictureFiles)
#include "tst_picture_files.moc"
