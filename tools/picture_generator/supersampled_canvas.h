#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>

namespace pictures {

// Pictures are painted at several times their size and averaged down, which
// smooths small shapes better than antialiasing alone and leaves no seams
// where shapes meet. The averaging is our own plain integer code so the
// result does not depend on which SIMD paths Qt's scaler takes.
class SupersampledCanvas {
public:
    SupersampledCanvas(QSize size, int factor, QColor background);

    // A painter in final-pixel coordinates, antialiased.
    void begin(QPainter &painter);

    QImage downsampled() const;

private:
    QSize m_size;
    int m_factor;
    QImage m_large;
};

} // namespace pictures
