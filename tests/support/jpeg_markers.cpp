/*
 * Walks a JPEG's marker segments from SOI to EOI into a list, jumping over each scan's
 * entropy-coded bytes. It then reads the JFIF and frame fields from chosen segments and checks the
 * whole list against one baseline layout. parse records why it stopped in Parsed::error instead of
 * throwing, so baselineJfifProblems still judges the segments read before that point. markerName
 * gives every message a readable marker name, and jfifHeader and frameHeader return nothing for a
 * segment of the wrong kind or too short to hold their fields.
 */
#include "support/jpeg_markers.h"

namespace jpeg_markers {
namespace {

constexpr int SOI = 0xD8;
constexpr int EOI = 0xD9;
constexpr int SOS = 0xDA;
constexpr int DQT = 0xDB;
constexpr int DHT = 0xC4;
constexpr int SOF0 = 0xC0;
constexpr int APP0 = 0xE0;

// Goes through quint8 so bytes from 0x80 up come out as 128..255, not as negative chars.
int byteAt(const QByteArray& bytes, qsizetype at)
{
    return quint8(bytes.at(at));
}

// Big-endian, as JPEG stores lengths and sizes: bytes 0x01 0x2C give 300.
int be16(const QByteArray& bytes, qsizetype at)
{
    return (byteAt(bytes, at) << 8) | byteAt(bytes, at + 1);
}

bool isStartOfFrame(int marker)
{
    // C4 (DHT), C8 (reserved) and CC (DAC) share the range but are not frames.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool isRestart(int marker)
{
    return marker >= 0xD0 && marker <= 0xD7;
}

// Skips entropy-coded data: stuffed FF00 bytes and restart markers belong to
// the scan; any other marker ends it.
qsizetype endOfScan(const QByteArray& file, qsizetype at)
{
    // Stops one byte short of the end because a marker takes two bytes; a scan that runs to the
    // end yields file.size(), and parse then reports that the file ends before EOI.
    while (at + 1 < file.size()) {
        if (byteAt(file, at) == 0xFF) {
            const int next = byteAt(file, at + 1);
            // FF 00 is a stuffed data byte, FF FF is fill, and FF D0..D7 is a restart, so all of
            // these stay in the scan; FF D9, for example, returns here so that parse reads it as
            // EOI.
            if (next != 0x00 && next != 0xFF && !isRestart(next))
                return at;
        }
        ++at;
    }
    return file.size();
}

} // namespace

QString markerName(int marker)
{
    switch (marker) {
    case SOI: return QStringLiteral("SOI");
    case EOI: return QStringLiteral("EOI");
    case SOS: return QStringLiteral("SOS");
    case DQT: return QStringLiteral("DQT");
    case DHT: return QStringLiteral("DHT");
    case 0xDD: return QStringLiteral("DRI");
    case 0xFE: return QStringLiteral("COM");
    default: break;
    }
    if (marker >= 0xE0 && marker <= 0xEF)
        return QStringLiteral("APP%1").arg(marker - 0xE0);
    if (isStartOfFrame(marker))
        return QStringLiteral("SOF%1").arg(marker - 0xC0);
    // Any other code, such as 0xDC, gives "MARKER DC", because toUpper also capitalises the word.
    return QStringLiteral("marker %1").arg(marker, 2, 16, QLatin1Char('0')).toUpper();
}

Parsed parse(const QByteArray& file)
{
    Parsed parsed;
    // A file that does not open with FF D8 yields no segments at all, only an error.
    if (file.size() < 2 || byteAt(file, 0) != 0xFF || byteAt(file, 1) != SOI) {
        parsed.error = QStringLiteral("does not start with SOI");
        return parsed;
    }
    parsed.segments.append(Segment{SOI, {}});
    qsizetype at = 2;
    while (true) {
        if (at + 2 > file.size()) {
            parsed.error = QStringLiteral("ends before EOI");
            return parsed;
        }
        if (byteAt(file, at) != 0xFF) {
            parsed.error = QStringLiteral("no marker at byte %1").arg(at);
            return parsed;
        }
        const int marker = byteAt(file, at + 1);
        if (marker == EOI) {
            parsed.segments.append(Segment{EOI, {}});
            // Bytes after EOI are counted but not read: an EOI at byte 90 of a 100-byte file
            // leaves 100 - 92 = 8.
            parsed.trailingBytes = file.size() - (at + 2);
            return parsed;
        }
        // In FF FF the first FF is padding; stepping one byte makes the second FF the lead byte of
        // the marker.
        if (marker == 0xFF) { // fill byte before a marker
            ++at;
            continue;
        }
        if (at + 4 > file.size()) {
            parsed.error = QStringLiteral("%1 at byte %2 has no length").arg(markerName(marker)).arg(at);
            return parsed;
        }
        // The length counts its own two bytes but not the marker, so the payload is length - 2
        // bytes from at + 4 and the next marker is at at + 2 + length; length 16 at byte 20 gives
        // 14 payload bytes and the next marker at 38.
        const int length = be16(file, at + 2);
        // A length below 2 would mean a negative payload size.
        if (length < 2 || at + 2 + length > file.size()) {
            parsed.error = QStringLiteral("%1 at byte %2 runs past the end").arg(markerName(marker)).arg(at);
            return parsed;
        }
        parsed.segments.append(Segment{marker, file.mid(at + 4, length - 2)});
        at += 2 + length;
        if (marker == SOS)
            at = endOfScan(file, at);
    }
}

std::optional<JfifHeader> jfifHeader(const Segment& app0)
{
    const QByteArray& p = app0.payload;
    // Fourteen bytes are required: the five-byte identifier, two version bytes, units, two 16-bit
    // densities and two thumbnail size bytes, which are not read.
    if (app0.marker != APP0 || p.size() < 14 || !p.startsWith(QByteArray("JFIF\0", 5)))
        return std::nullopt;
    return JfifHeader{byteAt(p, 5), byteAt(p, 6), byteAt(p, 7), be16(p, 8), be16(p, 10)};
}

std::optional<Frame> frameHeader(const Segment& sof)
{
    const QByteArray& p = sof.payload;
    if (!isStartOfFrame(sof.marker) || p.size() < 6)
        return std::nullopt;
    Frame frame;
    frame.precision = byteAt(p, 0);
    frame.height = be16(p, 1);
    frame.width = be16(p, 3);
    const int count = byteAt(p, 5);
    if (p.size() < 6 + 3 * count)
        return std::nullopt;
    for (int i = 0; i < count; ++i) {
        const int sampling = byteAt(p, 6 + 3 * i + 1);
        // High nibble is horizontal and low nibble is vertical: 0x22 gives 2x2, 0x11 gives 1x1.
        frame.components.append({byteAt(p, 6 + 3 * i), sampling >> 4, sampling & 0x0F});
    }
    return frame;
}

QStringList baselineJfifProblems(const QByteArray& file)
{
    QStringList problems;
    const Parsed parsed = parse(file);
    // A read error does not end the check; the segments read before it are still judged below.
    if (!parsed.error.isEmpty())
        problems << parsed.error;
    if (parsed.trailingBytes > 0)
        problems << QStringLiteral("%1 bytes after EOI").arg(parsed.trailingBytes);

    const QList<Segment>& s = parsed.segments;
    // When SOI is missing the list is empty, so only this message covers APP0.
    if (s.size() < 2 || s.at(1).marker != APP0) {
        problems << QStringLiteral("APP0 does not follow SOI");
    } else if (const auto jfif = jfifHeader(s.at(1)); !jfif) {
        problems << QStringLiteral("APP0 is not a JFIF header");
    } else if (jfif->major != 1 || jfif->minor != 1) {
        // The minor version is padded to two digits, so version 1.2 is reported as "1.02".
        problems << QStringLiteral("JFIF version %1.%2, not 1.01").arg(jfif->major).arg(jfif->minor, 2, 10, QLatin1Char('0'));
    }

    // Past APP0: tables and the frame, one scan, EOI, in that order.
    int frames = 0;
    int scans = 0;
    int quantTables = 0;
    int huffmanTables = 0;
    // Starts past SOI and whatever sits at index 1, which was judged above.
    for (qsizetype i = 2; i < s.size(); ++i) {
        const int marker = s.at(i).marker;
        const bool last = i == s.size() - 1;
        if (marker == EOI && last)
            continue;
        // Once a scan is seen, every later segment except the final EOI is reported by name; a
        // further SOS is still counted so that the count check below says "2 scans, not one".
        if (scans > 0) {
            problems << QStringLiteral("%1 after the scan").arg(markerName(marker));
            if (marker == SOS)
                ++scans;
            continue;
        }
        switch (marker) {
        case DQT: ++quantTables; break;
        case DHT: ++huffmanTables; break;
        case SOF0: ++frames; break;
        case SOS: ++scans; break;
        // APPn, COM, DRI and any SOF other than SOF0 land here when they come before the scan.
        default: problems << QStringLiteral("unexpected %1").arg(markerName(marker)); break;
        }
    }
    if (scans != 1)
        problems << QStringLiteral("%1 scans, not one").arg(scans);
    if (frames != 1)
        problems << QStringLiteral("%1 SOF0 frames, not one").arg(frames);
    if (quantTables == 0 || huffmanTables == 0)
        problems << QStringLiteral("missing DQT or DHT");

    // Each SOF0 is checked on its own, so a file with two frames gets separate messages for each.
    for (const Segment& segment : s) {
        if (segment.marker != SOF0)
            continue;
        const auto frame = frameHeader(segment);
        if (!frame) {
            problems << QStringLiteral("SOF0 too short");
            continue;
        }
        if (frame->precision != 8)
            problems << QStringLiteral("%1-bit samples, not 8").arg(frame->precision);
        QStringList sampling;
        for (const FrameComponent& c : frame->components)
            sampling << QStringLiteral("%1x%2").arg(c.horizontal).arg(c.vertical);
        // Order matters: the first component must be 2x2 and the next two 1x1; a one-component
        // greyscale frame gives "1x1" and is reported.
        if (sampling != QStringList{QStringLiteral("2x2"), QStringLiteral("1x1"), QStringLiteral("1x1")})
            problems << QStringLiteral("component sampling %1, not 2x2 1x1 1x1").arg(sampling.join(QLatin1Char(' ')));
    }
    return problems;
}

} // namespace jpeg_markers
