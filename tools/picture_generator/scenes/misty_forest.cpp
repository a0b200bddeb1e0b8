/*
 * Paints a misty pine forest, back to front. Five rows of pines go from far to near, each with its
 * own ground, trees and a mist band. Sunbeams come next, then the ground with a winding path, and
 * finally ferns and toadstools at the front. A row's depth t sets its height on screen, its
 * colours, its tree spacing and size, and its mist. One seeded generator serves every random call
 * in order.
 */
#include "picture_generator/scenes/scenes.h"

#include "picture_generator/painterly.h"

namespace pictures {

using namespace painterly;

// Morning in a pine forest: sunbeams through the mist, rows of trees fading
// into the distance, and a path past ferns and toadstools at the front.
void paint_misty_forest(QPainter& p, QSizeF size)
{
    // All random calls below take from this generator in order.
    SeededRandom rng(0xF0E5);
    const qreal w = size.width();
    const qreal h = size.height();
    const QPointF sun(w * 0.62, h * 0.2);

    vertical_gradient(p, QRectF(0, 0, w, h),
                      {{0.0, QColor(0x8C, 0xB8, 0xD8)}, {0.3, QColor(0xE8, 0xEC, 0xC8)},
                       {0.55, QColor(0xD8, 0xE4, 0xC0)}, {1.0, QColor(0x9A, 0xB8, 0x8A)}});
    glow(p, sun, 170, QColor(0xFF, 0xF6, 0xC8, 220));
    cloud(p, rng, QPointF(w * 0.25, h * 0.08), w * 0.5, 20, QColor(0xFF, 0xFF, 0xF4, 200),
          QColor(0xB8, 0xC8, 0xD8, 140));

    // Rows of pines, from pale blue-green far away to deep green near.
    const int rows = 5;
    for (int row = 0; row < rows; ++row) {
        // t runs 0, 0.25, 0.5, 0.75, 1 from the farthest row to the nearest, moving the row's base
        // from h*0.44 to h*0.64.
        const qreal t = qreal(row) / (rows - 1);
        const qreal base_y = h * (0.44 + 0.2 * t);
        const QColor dark = mix(QColor(0xA8, 0xC4, 0xB0), QColor(0x1E, 0x3C, 0x2C), t);
        const QColor light = mix(QColor(0xC8, 0xDC, 0xC0), QColor(0x4A, 0x72, 0x48), t);
        QPainterPath floor = ridge(rng, -10, w + 10, base_y, 10, h + 2, 4, 0.6);
        fill_vertical(p, floor, base_y - 10, base_y + 60,
                      {{0.0, dark}, {1.0, mix(dark, QColor(0x6A, 0x8A, 0x4A), 0.5 * t)}});
        // Only the two nearest rows get grass dabs.
        if (row >= 3)
            dabs(p, rng, floor, 160, mix(light, QColor(0x9A, 0xC0, 0x5A), 0.4), 6, 20, -75, 25);
        const qreal spacing = 10 + t * 18;
        // The start lies up to one spacing left of 0, and steps vary from 0.7 to 1.3 spacings. The
        // nominal tree height grows from 38 in the far row to 116 in the near row.
        for (qreal x = rng.between(-spacing, 0); x < w + spacing; x += spacing * rng.between(0.7, 1.3))
            pine(p, QPointF(x, base_y + rng.between(0, 8)), (38 + t * 78) * rng.between(0.8, 1.15), dark, light);
        // Mist settles between the rows.
        vertical_gradient(p, QRectF(0, base_y - 30 - 20 * t, w, 60),
                          {{0.0, QColor(0xF4, 0xF4, 0xE4, 0)}, {0.6, QColor(0xF4, 0xF4, 0xE4, 150 - row * 22)},
                           {1.0, QColor(0xF4, 0xF4, 0xE4, 0)}});
    }

    // Sunbeams slanting down through the trees.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        // The beams spread at roughly -0.45, -0.25, -0.05, 0.15 and 0.35 of the width, each with
        // ±0.04 jitter.
        const qreal spread = -0.45 + i * 0.2 + rng.between(-0.04, 0.04);
        const qreal width = rng.between(10, 22);
        QPainterPath beam;
        beam.moveTo(sun + QPointF(-3, 0));
        beam.lineTo(sun + QPointF(3, 0));
        // Each beam widens from 6 units at the sun to twice its random width at h*0.85, and leans
        // left by h*0.2.
        beam.lineTo(sun.x() + spread * w + width - h * 0.2, h * 0.85);
        beam.lineTo(sun.x() + spread * w - width - h * 0.2, h * 0.85);
        beam.closeSubpath();
        // The gradient follows the beams' lean; alpha falls from 70 to 45 to 0.
        QLinearGradient fade(sun, QPointF(sun.x() - h * 0.2, h * 0.85));
        fade.setColorAt(0, QColor(0xFF, 0xF8, 0xD0, 70));
        fade.setColorAt(0.5, QColor(0xFF, 0xF8, 0xD0, 45));
        fade.setColorAt(1, QColor(0xFF, 0xF8, 0xD0, 0));
        p.setBrush(fade);
        p.drawPath(beam);
    }

    // The forest floor and a winding path.
    QPainterPath ground = ridge(rng, -10, w + 10, h * 0.8, 10, h + 2, 4, 0.6);
    fill_vertical(p, ground, h * 0.78, h, {{0.0, QColor(0x5A, 0x7A, 0x3A)}, {1.0, QColor(0x2A, 0x40, 0x22)}});
    QPainterPath path;
    path.moveTo(w * 0.45, h * 0.8);
    path.cubicTo(w * 0.55, h * 0.85, w * 0.25, h * 0.9, w * 0.3, h + 2);
    path.lineTo(w * 0.68, h + 2);
    path.cubicTo(w * 0.6, h * 0.9, w * 0.72, h * 0.85, w * 0.5, h * 0.8);
    path.closeSubpath();
    fill_vertical(p, path, h * 0.8, h, {{0.0, QColor(0xE0, 0xC8, 0x90)}, {1.0, QColor(0xA8, 0x80, 0x50)}});
    // Subtracting the path keeps the grass dabs off it; the path gets its own paler dabs.
    dabs(p, rng, ground.subtracted(path), 320, QColor(0x7A, 0xA0, 0x48, 190), 6, 24, -75, 25);
    dabs(p, rng, path, 60, QColor(0xC8, 0xA8, 0x70, 160), 6, 18, 0, 15);

    // Ferns and toadstools along the path.
    for (int i = 0; i < 7; ++i) {
        // Four clumps stand at the left (w*0.04 to 0.25) and three at the right (w*0.58, 0.67,
        // 0.76). Their heights cycle h-8, h-18, h-28.
        const QPointF base(i < 4 ? w * (0.04 + i * 0.07) : w * (0.58 + (i - 4) * 0.09), h - 8 - (i % 3) * 10);
        p.setPen(QPen(QColor(0x3E, 0x7A, 0x32), 1.0, Qt::SolidLine, Qt::RoundCap));
        for (int f = -2; f <= 2; ++f) {
            QPainterPath frond;
            frond.moveTo(base);
            // Frond ends sit 11 units apart; the outer ones end lower, at -14 + 3*|f| (-8 for f =
            // ±2).
            frond.quadTo(base + QPointF(f * 5, -18), base + QPointF(f * 11, -14 + qAbs(f) * 3));
            // With no brush, each frond's open curve is only stroked.
            p.setBrush(Qt::NoBrush);
            p.drawPath(frond);
        }
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        const QPointF base(w * (0.12 + i * 0.08), h - 24 + i * 6);
        // The toadstools shrink to scale 1, 0.8 and 0.6 from left to right.
        const qreal s = 1.0 - i * 0.2;
        p.setBrush(QColor(0xF4, 0xEC, 0xD8));
        p.drawRect(QRectF(base.x() - 1.5 * s, base.y() - 8 * s, 3 * s, 8 * s));
        QPainterPath cap;
        cap.moveTo(base.x() - 7 * s, base.y() - 7 * s);
        cap.cubicTo(base.x() - 6 * s, base.y() - 15 * s, base.x() + 6 * s, base.y() - 15 * s,
                    base.x() + 7 * s, base.y() - 7 * s);
        cap.closeSubpath();
        fill_vertical(p, cap, base.y() - 14 * s, base.y() - 7 * s,
                      {{0.0, QColor(0xE8, 0x3A, 0x2A)}, {1.0, QColor(0xA0, 0x1A, 0x1A)}});
        p.setBrush(QColor(0xFF, 0xFA, 0xF0));
        p.drawEllipse(QPointF(base.x() - 3 * s, base.y() - 10 * s), 1.0 * s, 0.8 * s);
        p.drawEllipse(QPointF(base.x() + 2 * s, base.y() - 12 * s), 1.0 * s, 0.8 * s);
        p.drawEllipse(QPointF(base.x() + 4 * s, base.y() - 9 * s), 0.8 * s, 0.7 * s);
    }
}

} // namespace pictures
