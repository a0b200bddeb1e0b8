/*
 * Paints the summer meadow: sky and clouds, a far ridge and a green hill carrying a small
 * farmhouse and trees, then a meadow strewn with flowers, with a butterfly on top. Everything is
 * drawn back to front on one painter. One SeededRandom feeds the clouds, ridges, trees and grass
 * dabs, and also each flower's position, size, kind and tilt, all in call order. draw_poppy wraps
 * its transforms in save/restore so the caller's painter state survives each flower.
 */
#include "picture_generator/scenes/scenes.h"

#include "picture_generator/painterly.h"

#include <QtMath>

namespace pictures {

using namespace painterly;

namespace {

void draw_poppy(QPainter& p, QPointF centre, qreal radius, qreal tilt)
{
    p.save();
    p.translate(centre);
    p.rotate(tilt);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        const qreal a = qDegreesToRadians(45.0 + i * 90.0);
        const QPointF c(qCos(a) * radius * 0.45, qSin(a) * radius * 0.3);
        QRadialGradient petal(c - QPointF(0, radius * 0.3), radius * 0.9);
        petal.setColorAt(0, QColor(0xFF, 0x6A, 0x4A));
        petal.setColorAt(1, QColor(0xC8, 0x14, 0x1E));
        p.setBrush(petal);
        p.drawEllipse(c, radius * 0.62, radius * 0.5);
    }
    p.setBrush(QColor(0x20, 0x18, 0x20));
    p.drawEllipse(QPointF(0, 0), radius * 0.2, radius * 0.15);
    p.restore();
}

} // namespace

// A summer meadow of poppies, cornflowers and daisies rolling down to the
// viewer under a blue sky with white clouds and a farmhouse on the hill.
void paint_poppy_field(QPainter& p, QSizeF size)
{
    SeededRandom rng(0x9099);
    const qreal w = size.width();
    const qreal h = size.height();

    vertical_gradient(p, QRectF(0, 0, w, h * 0.6),
                      {{0.0, QColor(0x2E, 0x6E, 0xC8)}, {0.6, QColor(0x7E, 0xB4, 0xE8)},
                       {1.0, QColor(0xD8, 0xEC, 0xF4)}});
    glow(p, QPointF(w * 0.8, h * 0.05), 80, QColor(0xFF, 0xFF, 0xE8, 200));
    cloud(p, rng, QPointF(w * 0.3, h * 0.1), w * 0.55, 34, QColor(0xFF, 0xFF, 0xFF, 235),
          QColor(0xA8, 0xB8, 0xD0, 170));
    cloud(p, rng, QPointF(w * 0.7, h * 0.26), w * 0.5, 28, QColor(0xFF, 0xFF, 0xFF, 225),
          QColor(0xB0, 0xC0, 0xD8, 160));
    cloud(p, rng, QPointF(w * 0.2, h * 0.38), w * 0.35, 16, QColor(0xFF, 0xFF, 0xFF, 210),
          QColor(0xB8, 0xC8, 0xDC, 150));

    // Hills: a far blue one and a green one with a farmhouse and trees.
    QPainterPath far = ridge(rng, -10, w + 10, h * 0.5, 24, h, 5, 0.5);
    fill_vertical(p, far, h * 0.44, h * 0.6, {{0.0, QColor(0x8A, 0xA8, 0xC8)}, {1.0, QColor(0x9A, 0xB8, 0xB8)}});
    // The hill is a closed shape from the bottom-left corner up to 0.56h, curving across to 0.58h
    // at the right and back down. It extends 10 px past each side so no edge shows.
    QPainterPath hill;
    hill.moveTo(-10, h);
    hill.lineTo(-10, h * 0.56);
    hill.cubicTo(w * 0.3, h * 0.5, w * 0.6, h * 0.52, w + 10, h * 0.58);
    hill.lineTo(w + 10, h);
    hill.closeSubpath();
    fill_vertical(p, hill, h * 0.5, h * 0.7, {{0.0, QColor(0x8C, 0xC0, 0x5A)}, {1.0, QColor(0x5A, 0x92, 0x3A)}});
    // The wall spans from house.y-9 to house.y, and the roof's base at y-8 overlaps the wall top
    // by a pixel so no gap shows between them.
    const QPointF house(w * 0.36, h * 0.525);
    p.setBrush(QColor(0xF8, 0xF0, 0xE0));
    p.drawRect(QRectF(house.x() - 8, house.y() - 9, 16, 9));
    QPainterPath roof;
    roof.moveTo(house.x() - 10, house.y() - 8);
    roof.lineTo(house.x(), house.y() - 16);
    roof.lineTo(house.x() + 10, house.y() - 8);
    roof.closeSubpath();
    p.setBrush(QColor(0xB8, 0x4A, 0x30));
    p.drawPath(roof);
    p.setBrush(QColor(0x4A, 0x5A, 0x7A));
    p.drawRect(QRectF(house.x() - 5, house.y() - 6, 3, 3));
    p.drawRect(QRectF(house.x() + 2, house.y() - 6, 3, 3));
    round_tree(p, rng, QPointF(w * 0.22, h * 0.535), 24, QColor(0x2E, 0x5E, 0x2A), QColor(0x7A, 0xAA, 0x4A));
    round_tree(p, rng, QPointF(w * 0.52, h * 0.53), 20, QColor(0x2E, 0x5E, 0x2A), QColor(0x7A, 0xAA, 0x4A));
    round_tree(p, rng, QPointF(w * 0.62, h * 0.535), 26, QColor(0x2E, 0x5E, 0x2A), QColor(0x7A, 0xAA, 0x4A));

    // The meadow, with flowers growing larger towards the bottom.
    QPainterPath meadow = ridge(rng, -10, w + 10, h * 0.6, 8, h + 2, 4, 0.6);
    fill_vertical(p, meadow, h * 0.58, h, {{0.0, QColor(0x7A, 0xA8, 0x3E)}, {1.0, QColor(0x3A, 0x6A, 0x22)}});
    dabs(p, rng, meadow, 500, QColor(0x8A, 0xB8, 0x4A, 170), 6, 26, -80, 15);
    for (int i = 0; i < 380; ++i) {
        // y runs from 0.6h at depth 0 to 1.02h at depth 1, and the radius grows with depth. For
        // example, t=0.5 gives depth 0.25, y at 0.705h, and r between about 2.6 and 3.7.
        const qreal t = rng.unit();
        const qreal depth = t * t; // more flowers near the viewer
        const qreal y = h * (0.6 + 0.42 * depth);
        const qreal x = rng.between(-6, w + 6);
        const qreal r = 1.0 + depth * 9.0 * rng.between(0.7, 1.2);
        const int kind = rng.below(10);
        // Stems are drawn only for heads wider than 3 px, and before the head so the head covers
        // the stem's top. A stem is 0.12r wide and 2.5r long, leaning up to 2 px sideways.
        if (r > 3) {
            p.setPen(QPen(QColor(0x3A, 0x6A, 0x22), r * 0.12));
            p.drawLine(QPointF(x, y), QPointF(x + rng.between(-2, 2), y + r * 2.5));
            p.setPen(Qt::NoPen);
        }
        // Values below 7 make a poppy; 7 and 8 make a cornflower, a dark disc with a lighter
        // highlight up and to the left; anything higher makes a daisy with a yellow eye.
        if (kind < 7) {
            draw_poppy(p, QPointF(x, y), r, rng.between(-20, 20));
        } else if (kind < 9) {
            p.setBrush(QColor(0x4A, 0x6A, 0xE0));
            p.drawEllipse(QPointF(x, y), r * 0.55, r * 0.45);
            p.setBrush(QColor(0x8A, 0xA8, 0xFF));
            p.drawEllipse(QPointF(x - r * 0.1, y - r * 0.1), r * 0.28, r * 0.22);
        } else {
            p.setBrush(QColor(0xFF, 0xFF, 0xF8));
            p.drawEllipse(QPointF(x, y), r * 0.6, r * 0.42);
            p.setBrush(QColor(0xF8, 0xC8, 0x2A));
            p.drawEllipse(QPointF(x, y), r * 0.2, r * 0.16);
        }
    }

    // A butterfly over the flowers.
    const QPointF fly(w * 0.48, h * 0.78);
    p.setBrush(QColor(0xFF, 0xB0, 0x2A));
    p.drawEllipse(fly + QPointF(-3.5, -2), 3.5, 2.6);
    p.drawEllipse(fly + QPointF(3.5, -2), 3.5, 2.6);
    p.setBrush(QColor(0xE8, 0x7A, 0x1A));
    p.drawEllipse(fly + QPointF(-2.5, 1.8), 2.2, 1.8);
    p.drawEllipse(fly + QPointF(2.5, 1.8), 2.2, 1.8);
    p.setBrush(QColor(0x2A, 0x1A, 0x1A));
    p.drawEllipse(fly, 0.8, 3.2);
}

} // namespace pictures
