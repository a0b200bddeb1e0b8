/*
 * Paints a picture onto one large premultiplied image at scale * factor pixels per logical pixel.
 * It then box-averages each factor x factor block into one opaque device pixel. A caller sets up a
 * painter with begin(), draws in logical coordinates, then calls downsampled().
 */
#include "picture_generator/supersampled_canvas.h"

#include <vector>

namespace pictures {

// A 100 x 50 logical picture at scale 2 and factor 4 gives size_ 200 x 100 and large_ 800 x 400.
SupersampledCanvas::SupersampledCanvas(QSize logical_size, int scale, int factor, QColor background)
    : size_(logical_size * scale), scale_(scale), factor_(factor),
      large_(logical_size * scale * factor, QImage::Format_ARGB32_Premultiplied)
{
    large_.fill(background);
}

void SupersampledCanvas::begin(QPainter& painter)
{
    painter.begin(&large_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale_ * factor_, scale_ * factor_);
}

QImage SupersampledCanvas::downsampled() const
{
    QImage out(size_, QImage::Format_RGB32);
    const int n = factor_ * factor_;
    // Holds one red, green and blue running sum per output column, cleared for each output row and
    // filled from its factor source rows. Alpha is never read, so the result is RGB32.
    std::vector<unsigned> sums(size_t(size_.width()) * 3);
    for (int y = 0; y < size_.height(); ++y) {
        std::fill(sums.begin(), sums.end(), 0u);
        for (int sy = 0; sy < factor_; ++sy) {
            const auto* row = reinterpret_cast<const QRgb*>(large_.constScanLine(y * factor_ + sy));
            for (int x = 0; x < size_.width(); ++x) {
                for (int sx = 0; sx < factor_; ++sx) {
                    const QRgb px = row[x * factor_ + sx];
                    sums[size_t(x) * 3] += unsigned(qRed(px));
                    sums[size_t(x) * 3 + 1] += unsigned(qGreen(px));
                    sums[size_t(x) * 3 + 2] += unsigned(qBlue(px));
                }
            }
        }
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < size_.width(); ++x) {
            // Rounds to nearest: with factor 4, n = 16, and a sum of 2040 gives (2040 + 8) / 16 =
            // 128.
            const auto avg = [&](int c) { return int((sums[size_t(x) * 3 + size_t(c)] + unsigned(n / 2)) / unsigned(n)); };
            dst[x] = qRgb(avg(0), avg(1), avg(2));
        }
    }
    return out;
}

} // namespace pictures
