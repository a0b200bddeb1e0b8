#include "picture_generator/supersampled_canvas.h"

#include <vector>

namespace pictures {

SupersampledCanvas::SupersampledCanvas(QSize logicalSize, int scale, int factor, QColor background)
    : m_size(logicalSize * scale), m_scale(scale), m_factor(factor),
      m_large(logicalSize * scale * factor, QImage::Format_ARGB32_Premultiplied)
{
    m_large.fill(background);
}

void SupersampledCanvas::begin(QPainter &painter)
{
    painter.begin(&m_large);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(m_scale * m_factor, m_scale * m_factor);
}

QImage SupersampledCanvas::downsampled() const
{
    QImage out(m_size, QImage::Format_RGB32);
    const int n = m_factor * m_factor;
    std::vector<unsigned> sums(size_t(m_size.width()) * 3);
    for (int y = 0; y < m_size.height(); ++y) {
        std::fill(sums.begin(), sums.end(), 0u);
        for (int sy = 0; sy < m_factor; ++sy) {
            const auto *row = reinterpret_cast<const QRgb *>(m_large.constScanLine(y * m_factor + sy));
            for (int x = 0; x < m_size.width(); ++x) {
                for (int sx = 0; sx < m_factor; ++sx) {
                    const QRgb px = row[x * m_factor + sx];
                    sums[size_t(x) * 3] += unsigned(qRed(px));
                    sums[size_t(x) * 3 + 1] += unsigned(qGreen(px));
                    sums[size_t(x) * 3 + 2] += unsigned(qBlue(px));
                }
            }
        }
        auto *dst = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < m_size.width(); ++x) {
            const auto avg = [&](int c) { return int((sums[size_t(x) * 3 + size_t(c)] + unsigned(n / 2)) / unsigned(n)); };
            dst[x] = qRgb(avg(0), avg(1), avg(2));
        }
    }
    return out;
}

} // namespace pictures
