#include "picture_generator/smiley_icon.h"

#include "picture_generator/png_file.h"
#include "picture_generator/smiley_face.h"

#include "icon_sizes.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

#include <stdexcept>

namespace pictures {
namespace {

using namespace smiley;

// The face painted at `size` times `factor` pixels, antialiased, on nothing.
QImage paint_large(int size, int factor)
{
    QImage large(size * factor, size * factor, QImage::Format_ARGB32_Premultiplied);
    large.fill(Qt::transparent);
    QPainter painter(&large);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal scale = qreal(size * factor) / BOX;
    painter.scale(scale, scale);
    draw(painter, qreal(BOX) / size);
    painter.end();
    return large;
}

// The premultiplied red, green, blue and alpha of pixel (x, y) of the final
// image: the rounded mean of its factor x factor block of `large`.
struct Average {
    int c[4];
};

Average block_average(const QImage& large, int factor, int x, int y)
{
    int sum[4] = {0, 0, 0, 0};
    for (int sy = 0; sy < factor; ++sy) {
        const auto* row = reinterpret_cast<const QRgb*>(large.constScanLine(y * factor + sy));
        for (int sx = 0; sx < factor; ++sx) {
            const QRgb px = row[x * factor + sx];
            sum[0] += qRed(px);
            sum[1] += qGreen(px);
            sum[2] += qBlue(px);
            sum[3] += qAlpha(px);
        }
    }
    const int n = factor * factor;
    return {{(sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n, (sum[3] + n / 2) / n}};
}

// The sixteen colours: the flat fills, their antialiasing blends with the
// outline, and see-through black for the outer edge of the circle.
QList<QRgb> icon_palette()
{
    const auto blend = [](const QColor& a, const QColor& b, qreal t) {
        return qRgb(qRound(a.red() + (b.red() - a.red()) * t), qRound(a.green() + (b.green() - a.green()) * t),
                    qRound(a.blue() + (b.blue() - a.blue()) * t));
    };
    return {qRgba(0, 0, 0, 0),
            BLACK.rgb(),
            YELLOW.rgb(),
            LIGHT_YELLOW.rgb(),
            RED.rgb(),
            PINK.rgb(),
            blend(YELLOW, BLACK, 0.25),
            blend(YELLOW, BLACK, 0.5),
            blend(YELLOW, BLACK, 0.75),
            blend(RED, BLACK, 0.5),
            blend(YELLOW, LIGHT_YELLOW, 0.5),
            blend(RED, PINK, 0.5),
            qRgba(BLACK.red(), BLACK.green(), BLACK.blue(), 64),
            qRgba(BLACK.red(), BLACK.green(), BLACK.blue(), 128),
            qRgba(BLACK.red(), BLACK.green(), BLACK.blue(), 192),
            blend(YELLOW, RED, 0.5)};
}

// The 32 px icon, in sixteen colours for desktops that want the classic
// small icon: drawn at 8x, averaged down with alpha, and each pixel set to
// the nearest palette entry.
QImage palette_icon()
{
    constexpr int factor = 8;
    const QImage large = paint_large(BOX, factor);
    const QList<QRgb> palette = icon_palette();
    QImage icon(BOX, BOX, QImage::Format_Indexed8);
    icon.setColorTable(palette);
    for (int y = 0; y < BOX; ++y) {
        for (int x = 0; x < BOX; ++x) {
            const Average avg = block_average(large, factor, x, y);
            int best = 0;
            long best_distance = -1;
            for (int i = 0; i < palette.size(); ++i) {
                // Compare premultiplied, so a faint edge matches a faint entry.
                const QRgb c = qPremultiply(palette.at(i));
                const int d[4] = {qRed(c) - avg.c[0], qGreen(c) - avg.c[1], qBlue(c) - avg.c[2],
                                  qAlpha(c) - avg.c[3]};
                const long distance = long(d[0]) * d[0] + long(d[1]) * d[1] + long(d[2]) * d[2] + 2L * d[3] * d[3];
                if (best_distance < 0 || distance < best_distance) {
                    best = i;
                    best_distance = distance;
                }
            }
            icon.setPixel(x, y, uint(best));
        }
    }
    return icon;
}

// A full-colour icon drawn at its own size: the face laid out afresh for
// `size` pixels, supersampled so the edges are smooth, never a scaled copy
// of another size.
QImage colour_icon(int size)
{
    // About 1024 painted pixels across at most, never fewer than 4 per pixel.
    const int factor = qMax(4, 1024 / size);
    const QImage large = paint_large(size, factor);
    QImage icon(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<QRgb*>(icon.scanLine(y));
        for (int x = 0; x < size; ++x) {
            const Average avg = block_average(large, factor, x, y);
            const int alpha = avg.c[3];
            // Our own integer unpremultiplying, so the bytes do not depend on
            // which path Qt's conversion takes.
            const auto straight = [alpha](int c) { return alpha == 0 ? 0 : qMin(255, (c * 255 + alpha / 2) / alpha); };
            row[x] = qRgba(straight(avg.c[0]), straight(avg.c[1]), straight(avg.c[2]), alpha);
        }
    }
    return icon;
}

void write_bytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
}

} // namespace

void write_icon(const QString& dir)
{
    // At the face's own design size the game's 16-colour icon, every other size in full colour.
    for (int size : ICON_SIZES)
        write_bytes(QDir(dir).filePath(QStringLiteral("tavlo-%1.png").arg(size)),
                    size == BOX ? encode_indexed_png(palette_icon())
                                        : encode_rgba_png(colour_icon(size)));
    write_bytes(QDir(dir).filePath(QStringLiteral("tavlo.svg")), svg().toUtf8());
}

} // namespace pictures
