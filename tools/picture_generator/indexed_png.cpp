/*
 * Turns a Format_Indexed8 QImage of at most 16 colours into PNG bytes by hand. encodeIndexedPng
 * builds the header, palette and transparency tables and packs the pixels two to a byte. It
 * deflates them with qCompress and frames each part with appendChunk, which writes the length,
 * type, data and a CRC over type plus data.
 */
#include "picture_generator/indexed_png.h"

#include <QtEndian>

#include <array>
#include <stdexcept>

namespace pictures {
namespace {

// Table-driven CRC as PNG chunks carry it; the 256-entry table is built once on the first call,
// then each input byte selects an entry through the low byte of the running value.
quint32 crc32(const QByteArray &bytes)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (char b : bytes)
        c = table[(c ^ quint8(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void appendBe32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

// The length field counts only the data, so a chunk is 12 bytes longer than its data, and the CRC
// covers the 4-byte type and the data but not the length.
void appendChunk(QByteArray &out, const char *type, const QByteArray &data)
{
    appendBe32(out, quint32(data.size()));
    const QByteArray typed = QByteArray(type) + data;
    out.append(typed);
    appendBe32(out, crc32(typed));
}

} // namespace

QByteArray encodeIndexedPng(const QImage &image)
{
    const QList<QRgb> palette = image.colorTable();
    if (image.format() != QImage::Format_Indexed8 || palette.isEmpty() || palette.size() > 16)
        throw std::logic_error("encodeIndexedPng needs an indexed image of at most 16 colours");

    QByteArray header;
    appendBe32(header, quint32(image.width()));
    appendBe32(header, quint32(image.height()));
    header.append(char(4)); // bits per pixel
    header.append(char(3)); // palette colour
    header.append(3, char(0)); // deflate, adaptive filtering, no interlace

    QByteArray plte;
    QByteArray trns;
    for (QRgb colour : palette) {
        plte.append(char(qRed(colour))).append(char(qGreen(colour))).append(char(qBlue(colour)));
        trns.append(char(qAlpha(colour)));
    }
    // Opaque entries at the end of the palette may be left out of tRNS. A palette that is clear,
    // then opaque, then opaque gives a one-byte tRNS, and an all-opaque palette gives no tRNS
    // chunk.
    while (!trns.isEmpty() && quint8(trns.back()) == 255)
        trns.chop(1);

    // Each row: filter type 0, then two pixels a byte, high nibble first.
    QByteArray raw;
    for (int y = 0; y < image.height(); ++y) {
        raw.append(char(0));
        const uchar *row = image.constScanLine(y);
        for (int x = 0; x < image.width(); x += 2) {
            const int high = row[x];
            // On odd widths the last byte's low nibble is a padding 0, so a 5-pixel row takes 3
            // bytes after its filter byte.
            const int low = x + 1 < image.width() ? row[x + 1] : 0;
            raw.append(char((high << 4) | low));
        }
    }
    // qCompress gives a zlib stream behind a 4-byte length of its own.
    const QByteArray zlib = qCompress(raw, 9).mid(4);

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "PLTE", plte);
    if (!trns.isEmpty())
        appendChunk(png, "tRNS", trns);
    appendChunk(png, "IDAT", zlib);
    appendChunk(png, "IEND", QByteArray());
    return png;
}

} // namespace pictures
