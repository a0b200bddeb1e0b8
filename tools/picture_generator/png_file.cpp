/*
 * Writes PNG bytes directly for two kinds of image. encode_indexed_png stores a palette image of
 * up to 16 colours at 4 bits a pixel with unfiltered rows. encode_rgba_png stores 8-bit RGBA and
 * picks a filter for each row with filtered_row. Both hand their header, tables and raw scanlines
 * to png_file, which deflates the scanlines and frames each chunk through append_chunk.
 */
#include "picture_generator/png_file.h"

#include <QtEndian>

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace pictures {
namespace {

// Table-driven CRC over each chunk's type and data; the table is built once, on the first call.
quint32 crc32(const QByteArray& bytes)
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

void append_be32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

// The length counts only the data; the CRC covers the 4-byte type and the data but not the length.
void append_chunk(QByteArray& out, const char* type, const QByteArray& data)
{
    append_be32(out, quint32(data.size()));
    const QByteArray typed = QByteArray(type) + data;
    out.append(typed);
    append_be32(out, crc32(typed));
}

// Callers pass depth 4 with colour type 3 for the palette image and depth 8 with type 6 for RGBA.
QByteArray image_header(const QImage& image, int bit_depth, int colour_type)
{
    QByteArray header;
    append_be32(header, quint32(image.width()));
    append_be32(header, quint32(image.height()));
    header.append(char(bit_depth));
    header.append(char(colour_type));
    header.append(3, char(0)); // deflate, adaptive filtering, no interlace
    return header;
}

// PLTE and tRNS are written only when non-empty, so the RGBA path passes empty arrays. They come
// before IDAT, as PNG requires.
QByteArray png_file(const QByteArray& header, const QByteArray& plte, const QByteArray& trns,
                    const QByteArray& raw)
{
    // qCompress gives a zlib stream behind a 4-byte length of its own.
    const QByteArray zlib = qCompress(raw, 9).mid(4);

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    append_chunk(png, "IHDR", header);
    if (!plte.isEmpty())
        append_chunk(png, "PLTE", plte);
    if (!trns.isEmpty())
        append_chunk(png, "tRNS", trns);
    append_chunk(png, "IDAT", zlib);
    append_chunk(png, "IEND", QByteArray());
    return png;
}

// Predicts whichever of left, up and up_left is nearest to left+up−up_left, with ties going to
// left, then up. For example, left 10, up 20 and up_left 15 give p=15 and distances 5, 5 and 0, so
// up_left wins.
int paeth(int left, int up, int up_left)
{
    const int p = left + up - up_left;
    const int pa = std::abs(p - left);
    const int pb = std::abs(p - up);
    const int pc = std::abs(p - up_left);
    return pa <= pb && pa <= pc ? left : pb <= pc ? up : up_left;
}

// One row run through each of the five PNG filters; the one whose bytes,
// read as signed, sum smallest usually compresses best (libpng's rule).
QByteArray filtered_row(const QByteArray& row, const QByteArray& previous, int bytes_per_pixel)
{
    QByteArray best;
    // -1 marks that no filter has been costed yet; the strict < keeps the lowest-numbered filter
    // on a tie.
    long best_cost = -1;
    for (int filter = 0; filter < 5; ++filter) {
        QByteArray out(row.size() + 1, char(filter));
        long cost = 0;
        for (qsizetype i = 0; i < row.size(); ++i) {
            const int x = quint8(row.at(i));
            // a and c are 0 for the first pixel's bytes. Since previous is all zeros on the first
            // row, Up matches None and Paeth matches Sub there.
            const int a = i >= bytes_per_pixel ? quint8(row.at(i - bytes_per_pixel)) : 0;
            const int b = quint8(previous.at(i));
            const int c = i >= bytes_per_pixel ? quint8(previous.at(i - bytes_per_pixel)) : 0;
            const int predicted = filter == 1   ? a
                                  : filter == 2 ? b
                                  : filter == 3 ? (a + b) / 2
                                  : filter == 4 ? paeth(a, b, c)
                                                : 0;
            // The subtraction wraps modulo 256, and the cost reads 250 as -6 and so adds 6.
            const auto value = quint8(x - predicted);
            out[i + 1] = char(value);
            cost += value < 128 ? value : 256 - value;
        }
        if (best_cost < 0 || cost < best_cost) {
            best = out;
            best_cost = cost;
        }
    }
    return best;
}

} // namespace

QByteArray encode_indexed_png(const QImage& image)
{
    const QList<QRgb> palette = image.colorTable();
    if (image.format() != QImage::Format_Indexed8 || palette.isEmpty() || palette.size() > 16)
        throw std::logic_error("encode_indexed_png needs an indexed image of at most 16 colours");

    QByteArray plte;
    QByteArray trns;
    for (QRgb colour : palette) {
        plte.append(char(qRed(colour))).append(char(qGreen(colour))).append(char(qBlue(colour)));
        trns.append(char(qAlpha(colour)));
    }
    // Opaque entries at the end of the palette are dropped from tRNS, and an all-opaque palette
    // writes no tRNS chunk.
    while (!trns.isEmpty() && quint8(trns.back()) == 255)
        trns.chop(1);

    // Each row: filter type 0, then two pixels a byte, high nibble first.
    QByteArray raw;
    for (int y = 0; y < image.height(); ++y) {
        raw.append(char(0));
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < image.width(); x += 2) {
            const int high = row[x];
            // On odd widths the last byte's low nibble is a padding 0.
            const int low = x + 1 < image.width() ? row[x + 1] : 0;
            raw.append(char((high << 4) | low));
        }
    }
    return png_file(image_header(image, 4, 3), plte, trns, raw);
}

QByteArray encode_rgba_png(const QImage& image)
{
    if (image.format() != QImage::Format_ARGB32)
        throw std::logic_error("encode_rgba_png needs a straight ARGB32 image");

    constexpr int bytes_per_pixel = 4;
    QByteArray raw;
    // The row above the first one counts as all zeros.
    QByteArray previous(qsizetype(image.width()) * bytes_per_pixel, char(0));
    for (int y = 0; y < image.height(); ++y) {
        // The format check ensures straight rather than premultiplied alpha, and each QRgb is
        // written out as R, G, B, A.
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QByteArray row;
        row.reserve(previous.size());
        for (int x = 0; x < image.width(); ++x)
            row.append(char(qRed(pixels[x]))).append(char(qGreen(pixels[x])))
                .append(char(qBlue(pixels[x]))).append(char(qAlpha(pixels[x])));
        raw.append(filtered_row(row, previous, bytes_per_pixel));
        // previous keeps the unfiltered bytes, because every filter predicts from the original
        // values of the row above.
        previous = row;
    }
    return png_file(image_header(image, 8, 6), {}, {}, raw);
}

} // namespace pictures
