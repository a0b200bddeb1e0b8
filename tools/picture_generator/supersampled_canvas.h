#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>

namespace pictures {

// Pictures are painted at several times their size and averaged down, which
// smooths small shapes better than antialiasing alone and leaves no seams
// where shapes meet. The averaging is our own plain integer code so the
// result does not depend on which SIMD paths Qt's scaler takes.
//
// A picture is designed in logical pixels and can be drawn at `scale`
// device pixels to each of them (2 for the @2x files): every shape, stroke
// and glyph is then laid out afresh at that resolution, not enlarged.
class SupersampledCanvas {
public:
    SupersampledCanvas(QSize logical_size, int scale, int factor, QColor background);

    // A painter in logical-pixel coordinates, antialiased.
    void begin(QPainter& painter);

    QImage downsampled() const;

private:
    QSize size_; // in device pixels
    int scale_;
    int factor_;
    QImage large_;
};

} // namespace pictures
