// The checker the picture tests rely on: it must accept a plain baseline
// JFIF file and name everything else it finds.
#include "support/jpeg_markers.h"

#include <QTest>

namespace {

// Builds tiny JPEG streams for the parser's own tests; the content of the
// tables does not matter to a marker reader, only the segment structure.
QByteArray segment(int marker, const QByteArray& payload)
{
    // A marker segment is FF, the marker, then a big-endian length counting its own two bytes but
    // not the marker: a 5-byte payload gives length 7, written 00 07.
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

// Bare markers, written without the length field that segment adds.
const QByteArray kSoi = bytes({0xFF, 0xD8});
const QByteArray kEoi = bytes({0xFF, 0xD9});

QByteArray app0(int major = 1, int minor = 1, int units = 1)
{
    // The identifier's terminating zero is part of it, hence the explicit five-byte length; major
    // and minor are the version the checker reports, as the JFIF 1.02 row shows.
    return segment(0xE0, QByteArray("JFIF\0", 5) + bytes({major, minor, units, 0, 96, 0, 96, 0, 0}));
}

QByteArray dqt()
{
    return segment(0xDB, QByteArray(1, char(0)) + QByteArray(64, char(1)));
}

QByteArray frame(int marker, int lumaSampling = 0x22)
{
    // lumaSampling is the one byte a test varies: 0x11 in place of the default 0x22 makes the
    // checker report 1x1 for all three components.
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
    // Every builder at its defaults, in order; each rejection row below changes one piece of this.
    return kSoi + app0() + dqt() + frame(0xC0) + dht() + scan() + kEoi;
}

} // namespace

class TestJpegMarkers : public QObject
{
    Q_OBJECT

private slots:
    void checker_accepts_a_minimal_baseline_jpeg();
    void checker_rejects_data();
    void checker_rejects();
};

void TestJpegMarkers::checker_accepts_a_minimal_baseline_jpeg()
{
    // The problems are joined into the failure message, so a failing run names them.
    const QStringList problems = jpeg_markers::baselineJfifProblems(minimalJpeg());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

void TestJpegMarkers::checker_rejects_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("problem");

    const QByteArray head = kSoi + app0();
    // Most rows splice one extra or changed segment between head and tail, so each file differs
    // from the minimal one in a single way.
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
    // Four bytes because "junk" appends its four characters without the terminator.
    QTest::newRow("bytes after EOI")
        << minimalJpeg() + "junk" << QStringLiteral("4 bytes after EOI");
    // Dropping the last two bytes removes exactly the end marker that kEoi wrote.
    QTest::newRow("cut short")
        << minimalJpeg().chopped(2) << QStringLiteral("ends before EOI");
}

void TestJpegMarkers::checker_rejects()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, problem);
    const QStringList problems = jpeg_markers::baselineJfifProblems(file);
    // Matched as a substring of all the problems joined, so other problems a broken file also
    // causes do not fail the row.
    QVERIFY2(problems.join(QStringLiteral("; ")).contains(problem),
             qPrintable(QStringLiteral("expected \"%1\", got \"%2\"").arg(problem, problems.join(QStringLiteral("; ")))));
}

QTEST_APPLESS_MAIN(TestJpegMarkers)
#include "tst_jpeg_markers.moc"
