/*
 * Paints the dawn mountain-lake scene in pixel coordinates, layering sky, clouds, land, lake,
 * reflection and shore from back to front so that each step covers the one before. A single
 * SeededRandom feeds the clouds, ridges, shimmer, grass dabs and flowers in call order, so
 * inserting or reordering any call that takes random values changes every later shape. The land is
 * captured once in the draw_land lambda and painted twice: upright above the waterline, then
 * flipped, clipped and faded below it.
 */
#include "picture_generator/scenes/scenes.h"

#include "picture_generator/painterly.h"

namespace pictures {

using namespace painterly;

// Dawn over a mountain lake: a rosy sky, snowy peaks mirrored in still
// water, and a pine-framed shore with flowers at the bottom.
void paint_mountain_lake(QPainter& p, QSizeF size)
{
    SeededRandom rng(0x1A4E);
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal water = h * 0.62;

    vertical_gradient(p, QRectF(0, 0, w, water + 1),
                      {{0.0, QColor(0x2B, 0x3A, 0x78)}, {0.35, QColor(0x6A, 0x6C, 0xB0)},
                       {0.62, QColor(0xE7, 0x9C, 0xB0)}, {0.85, QColor(0xFB, 0xC8, 0x9A)},
                       {1.0, QColor(0xFF, 0xE3, 0xB0)}});
    glow(p, QPointF(w * 0.42, water - 40), 120, QColor(0xFF, 0xF0, 0xC0, 170));
    cloud(p, rng, QPointF(w * 0.3, h * 0.14), w * 0.55, 26, QColor(0xFF, 0xD6, 0xE0, 200),
          QColor(0x8E, 0x6F, 0xA8, 120));
    cloud(p, rng, QPointF(w * 0.72, h * 0.24), w * 0.45, 20, QColor(0xFF, 0xDC, 0xD0, 190),
          QColor(0xA0, 0x78, 0xA8, 110));
    cloud(p, rng, QPointF(w * 0.15, h * 0.33), w * 0.35, 14, QColor(0xFF, 0xE6, 0xD0, 170),
          QColor(0xB8, 0x88, 0xA0, 100));

    // Peaks: a far blue range, a near range with snow, then the wooded foot.
    QPainterPath far = ridge(rng, -10, w + 10, water - 75, 70, water, 6, 0.55);
    const QList<QPointF> near = {
        {-10, water - 40},        {w * 0.12, water - 78},  {w * 0.25, water - 122},
        {w * 0.34, water - 100},  {w * 0.45, water - 150}, {w * 0.58, water - 96},
        {w * 0.68, water - 112},  {w * 0.86, water - 60},  {w + 10, water - 45}};
    // far and foot are built from rng here, outside the lambda, so both draw_land calls fill
    // exactly the same paths.
    QPainterPath foot = ridge(rng, -10, w + 10, water - 14, 14, water, 6, 0.6);

    const auto draw_land = [&](QPainter& q) {
        fill_vertical(q, far, water - 140, water,
                      {{0.0, QColor(0x9C, 0x94, 0xC8)}, {1.0, QColor(0xC4, 0xA8, 0xC8)}});
        // A new generator with a fixed seed is made on every call, so the upright and mirrored
        // passes start from the same random state and neither pass advances rng.
        SeededRandom flanks(0x5E7);
        mountains(q, flanks, near, water, QColor(0x8C, 0x78, 0xB0), QColor(0x34, 0x30, 0x5C),
                  QColor(0xFF, 0xF0, 0xEE), water - 100);
        fill_vertical(q, foot, water - 30, water,
                      {{0.0, QColor(0x2E, 0x4A, 0x48)}, {1.0, QColor(0x1E, 0x36, 0x38)}});
        // The 26 pines are evenly spaced: x = i*w/25 runs from 0 to w inclusive. Heights cycle
        // through 10 + i*7 % 9, so i=0 gives 10, i=1 gives 17, i=2 gives 15 and i=3 gives 13.
        for (int i = 0; i < 26; ++i) {
            const qreal x = i * (w / 25.0);
            const qreal tall = 10 + (i * 7 % 9);
            pine(q, QPointF(x, water + 1), tall, QColor(0x1C, 0x34, 0x32), QColor(0x3C, 0x5E, 0x52));
        }
    };
    draw_land(p);

    // The lake mirrors everything above it, a little darker and softer.
    vertical_gradient(p, QRectF(0, water, w, h - water),
                      {{0.0, QColor(0xF2, 0xC8, 0xB0)}, {0.4, QColor(0x8C, 0x84, 0xB4)},
                       {1.0, QColor(0x34, 0x44, 0x74)}});
    p.save();
    p.setClipRect(QRectF(0, water, w, h - water));
    p.setOpacity(0.55);
    // Combined with the flip below, a point at y maps to 2*water+2 - y. A peak at water-150 lands
    // at water+152, and the waterline itself lands at water+2, just inside the clip.
    p.translate(0, 2 * water + 2);
    p.scale(1, -1);
    draw_land(p);
    p.restore();
    shimmer(p, rng, QRectF(0, water + 2, w - 24, h * 0.22), w * 0.42, 40,
            QColor(0xFF, 0xF0, 0xE0, 160), 70);

    // The near shore: grass, stones, flowers and two tall pines.
    QPainterPath shore = ridge(rng, -10, w + 10, h - 52, 26, h + 2, 5, 0.6);
    fill_vertical(p, shore, h - 70, h,
                  {{0.0, QColor(0x5E, 0x8A, 0x4A)}, {1.0, QColor(0x2A, 0x4A, 0x2A)}});
    dabs(p, rng, shore, 260, QColor(0x7C, 0xA8, 0x5A, 180), 5, 18, -80, 20);
    // Four stones step right by 15% of the width and alternate between h-30 and h-22. They shrink
    // from 8x5 to 5x3.2, and the gradient focus sits up and to the left so each stone has a lit
    // top.
    for (int i = 0; i < 4; ++i) {
        const QPointF c(w * (0.25 + 0.15 * i), h - 30 + (i % 2) * 8);
        QRadialGradient stone(c + QPointF(-3, -3), 9);
        stone.setColorAt(0, QColor(0xB8, 0xB0, 0xB8));
        stone.setColorAt(1, QColor(0x5A, 0x58, 0x68));
        p.setPen(Qt::NoPen);
        p.setBrush(stone);
        p.drawEllipse(c, 8 - i, 5 - i * 0.6);
    }
    for (int i = 0; i < 40; ++i) {
        // Flowers stay at least 24 px from the right edge, the strip that scenes.h says the game
        // never shows; the shimmer width of w-24 keeps clear of it the same way.
        const QPointF c(rng.between(4, w - 24), rng.between(h - 40, h - 4));
        // i % 3 cycles through white, yellow and violet, which gives 14, 13 and 13 of the 40
        // blooms.
        const QColor bloom = i % 3 == 0 ? QColor(0xF4, 0xF0, 0xFF) : i % 3 == 1 ? QColor(0xF6, 0xD2, 0x3C)
                                                                               : QColor(0xB8, 0x7C, 0xE0);
        p.setPen(Qt::NoPen);
        p.setBrush(bloom);
        p.drawEllipse(c, 1.4, 1.2);
    }
    pine(p, QPointF(w * 0.06, h - 30), 150, QColor(0x16, 0x2C, 0x22), QColor(0x3E, 0x62, 0x46));
    pine(p, QPointF(w * 0.88, h - 26), 125, QColor(0x16, 0x2C, 0x22), QColor(0x3E, 0x62, 0x46));
}

} // namespace pictures
