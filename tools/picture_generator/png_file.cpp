#include "picture_generator/png_file.h"

#include <QtEndian>

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace pictures {
namespace {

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

void appendChunk(QByteArray &out, const char *type, const QByteArray &data)
{
    appendBe32(out, quint32(data.size()));
    const QByteArray typed = QByteArray(type) + data;
    out.append(typed);
    appendBe32(out, crc32(typed));
}

QByteArray imageHeader(const QImage &image, int bitDepth, int colourType)
{
    QByteArray header;
    appendBe32(header, quint32(image.width()));
    appendBe32(header, quint32(image.height()));
    header.append(char(bitDepth));
    header.append(char(colourType));
    header.append(3, char(0)); // deflate, adaptive filtering, no interlace
    return header;
}

QByteArray pngFile(const QByteArray &header, const QByteArray &plte, const QByteArray &trns,
                   const QByteArray &raw)
{
    // qCompress gives a zlib stream behind a 4-byte length of its own.
    const QByteArray zlib = qCompress(raw, 9).mid(4);

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    if (!plte.isEmpty())
        appendChunk(png, "PLTE", plte);
    if (!trns.isEmpty())
        appendChunk(png, "tRNS", trns);
    appendChunk(png, "IDAT", zlib);
    appendChunk(png, "IEND", QByteArray());
    return png;
}

int paeth(int left, int up, int upLeft)
{
    const int p = left + up - upLeft;
    const int pa = std::abs(p - left);
    const int pb = std::abs(p - up);
    const int pc = std::abs(p - upLeft);
    return pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
}

// One row run through each of the five PNG filters; the one whose bytes,
// read as signed, sum smallest usually compresses best (libpng's rule).
QByteArray filteredRow(const QByteArray &row, const QByteArray &previous, int bytesPerPixel)
{
    QByteArray best;
    long bestCost = -1;
    for (int filter = 0; filter < 5; ++filter) {
        QByteArray out(row.size() + 1, char(filter));
        long cost = 0;
        for (qsizetype i = 0; i < row.size(); ++i) {
            const int x = quint8(row.at(i));
            const int a = i >= bytesPerPixel ? quint8(row.at(i - bytesPerPixel)) : 0;
            const int b = quint8(previous.at(i));
            const int c = i >= bytesPerPixel ? quint8(previous.at(i - bytesPerPixel)) : 0;
            const int predicted = filter == 1   ? a
                                  : filter == 2 ? b
                                  : filter == 3 ? (a + b) / 2
                                  : filter == 4 ? paeth(a, b, c)
                                                : 0;
            const auto value = quint8(x - predicted);
            out[i + 1] = char(value);
            cost += value < 128 ? value : 256 - value;
        }
        if (bestCost < 0 || cost < bestCost) {
            best = out;
            bestCost = cost;
        }
    }
    return best;
}

} // namespace

QByteArray encodeIndexedPng(const QImage &image)
{
    const QList<QRgb> palette = image.colorTable();
    if (image.format() != QImage::Format_Indexed8 || palette.isEmpty() || palette.size() > 16)
        throw std::logic_error("encodeIndexedPng needs an indexed image of at most 16 colours");

    QByteArray plte;
    QByteArray trns;
    for (QRgb colour : palette) {
        plte.append(char(qRed(colour))).append(char(qGreen(colour))).append(char(qBlue(colour)));
        trns.append(char(qAlpha(colour)));
    }
    while (!trns.isEmpty() && quint8(trns.back()) == 255)
        trns.chop(1);

    // Each row: filter type 0, then two pixels a byte, high nibble first.
    QByteArray raw;
    for (int y = 0; y < image.height(); ++y) {
        raw.append(char(0));
        const uchar *row = image.constScanLine(y);
        for (int x = 0; x < image.width(); x += 2) {
            const int high = row[x];
            const int low = x + 1 < image.width() ? row[x + 1] : 0;
            raw.append(char((high << 4) | low));
        }
    }
    return pngFile(imageHeader(image, 4, 3), plte, trns, raw);
}

QByteArray encodeRgbaPng(const QImage &image)
{
    if (image.format() != QImage::Format_ARGB32)
        throw std::logic_error("encodeRgbaPng needs a straight ARGB32 image");

    constexpr int bytesPerPixel = 4;
    QByteArray raw;
    QByteArray previous(qsizetype(image.width()) * bytesPerPixel, char(0));
    for (int y = 0; y < image.height(); ++y) {
        const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        QByteArray row;
        row.reserve(previous.size());
        for (int x = 0; x < image.width(); ++x)
            row.append(char(qRed(pixels[x]))).append(char(qGreen(pixels[x])))
                .append(char(qBlue(pixels[x]))).append(char(qAlpha(pixels[x])));
        raw.append(filteredRow(row, previous, bytesPerPixel));
        previous = row;
    }
    return pngFile(imageHeader(image, 8, 6), {}, {}, raw);
}

} // namespace pictures
