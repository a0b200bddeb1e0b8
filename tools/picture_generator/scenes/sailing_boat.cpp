/*
 * Paints the sailing scene: sky, clouds and birds above a horizon at 56% of the height, an island
 * on it, a sea of ripples and shimmer, the boat with a flipped reflection, and three rows of
 * swells in front. Drawing is strictly back to front, so the swells, painted last, cover the lower
 * part of the reflection. One SeededRandom supplies the clouds, ripple placement, foam and wave
 * shapes in call order. draw_boat works in its own coordinates and is reused for both the boat and
 * its reflection.
 */
#include "picture_generator/scenes/scenes.h"

#include "picture_generator/painterly.h"

#include <QtMath>

namespace pictures {

using namespace painterly;

namespace {

void draw_boat(QPainter& p, QPointF waterline, qreal scale)
{
    p.save();
    p.translate(waterline);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    // Hull.
    QPainterPath hull;
    hull.moveTo(-30, -6);
    hull.lineTo(32, -8);
    hull.cubicTo(28, -2, 22, 4, 16, 5);
    hull.lineTo(-22, 5);
    hull.cubicTo(-26, 3, -29, -2, -30, -6);
    hull.closeSubpath();
    QLinearGradient wood(0, -8, 0, 5);
    wood.setColorAt(0, QColor(0xB8, 0x3A, 0x2A));
    wood.setColorAt(1, QColor(0x6A, 0x1A, 0x1A));
    p.setBrush(wood);
    p.drawPath(hull);
    p.setBrush(QColor(0xF4, 0xF0, 0xE0));
    // A pale strip is laid along the top edge of the hull.
    p.drawRect(QRectF(-29, -7.2, 60, 1.6));
    // Mast and sails.
    p.setBrush(QColor(0x5A, 0x3A, 0x2A));
    p.drawRect(QRectF(-1, -78, 2, 72));
    QPainterPath main;
    main.moveTo(2, -76);
    main.cubicTo(16, -56, 24, -30, 26, -10);
    main.lineTo(2, -10);
    main.closeSubpath();
    // Both sail gradients run horizontally and are lightest at the mast, shading to grey at the
    // outer edge.
    QLinearGradient canvas(2, 0, 26, 0);
    canvas.setColorAt(0, QColor(0xFF, 0xFC, 0xF0));
    canvas.setColorAt(1, QColor(0xD8, 0xD4, 0xD8));
    p.setBrush(canvas);
    p.drawPath(main);
    QPainterPath jib;
    jib.moveTo(-2, -70);
    jib.cubicTo(-12, -52, -20, -30, -26, -10);
    jib.lineTo(-2, -10);
    jib.closeSubpath();
    QLinearGradient canvas2(-26, 0, -2, 0);
    canvas2.setColorAt(0, QColor(0xE8, 0xE4, 0xE8));
    canvas2.setColorAt(1, QColor(0xFF, 0xFC, 0xF0));
    p.setBrush(canvas2);
    p.drawPath(jib);
    // A pennant.
    QPainterPath flag;
    flag.moveTo(0, -78);
    flag.lineTo(10, -75);
    flag.lineTo(0, -72);
    flag.closeSubpath();
    p.setBrush(QColor(0xE0, 0x3A, 0x2A));
    p.drawPath(flag);
    p.restore();
}

} // namespace

// A white-sailed boat on a bright blue sea under towering summer clouds,
// with an island on the horizon and waves breaking at the front.
void paint_sailing_boat(QPainter& p, QSizeF size)
{
    SeededRandom rng(0x5A11);
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal horizon = h * 0.56;

    vertical_gradient(p, QRectF(0, 0, w, horizon + 1),
                      {{0.0, QColor(0x1E, 0x5A, 0xB4)}, {0.55, QColor(0x5C, 0xA0, 0xE0)},
                       {1.0, QColor(0xC8, 0xE4, 0xF4)}});
    cloud(p, rng, QPointF(w * 0.35, h * 0.15), w * 0.7, 56, QColor(0xFF, 0xFF, 0xFF, 240),
          QColor(0x9A, 0xAC, 0xC8, 190));
    cloud(p, rng, QPointF(w * 0.75, h * 0.33), w * 0.5, 34, QColor(0xFF, 0xFF, 0xFF, 230),
          QColor(0xA0, 0xB4, 0xCE, 170));
    cloud(p, rng, QPointF(w * 0.15, h * 0.45), w * 0.4, 20, QColor(0xFF, 0xFF, 0xFF, 220),
          QColor(0xB0, 0xC4, 0xD8, 150));
    for (int i = 0; i < 3; ++i)
        bird(p, QPointF(w * (0.55 + i * 0.07), h * (0.1 + (i % 2) * 0.025)), 7, QColor(0x30, 0x40, 0x58));

    // An island with a few trees on the horizon.
    QPainterPath island;
    // The island runs from 2% to 44% of the width and rises 20 px above the horizon. It starts and
    // ends 1 px below the horizon, so the sea gradient drawn next from the horizon down trims its
    // base.
    island.moveTo(w * 0.02, horizon + 1);
    island.cubicTo(w * 0.08, horizon - 14, w * 0.2, horizon - 20, w * 0.3, horizon - 10);
    island.cubicTo(w * 0.36, horizon - 6, w * 0.4, horizon - 2, w * 0.44, horizon + 1);
    island.closeSubpath();
    fill_vertical(p, island, horizon - 20, horizon, {{0.0, QColor(0x5A, 0x8A, 0x7A)}, {1.0, QColor(0x6A, 0x98, 0x9A)}});

    vertical_gradient(p, QRectF(0, horizon, w, h - horizon),
                      {{0.0, QColor(0x4A, 0x9A, 0xC8)}, {0.4, QColor(0x1E, 0x6A, 0xA8)},
                       {1.0, QColor(0x0E, 0x3A, 0x6E)}});
    QPainterPath sea;
    sea.addRect(QRectF(0, horizon, w, h - horizon));
    // Rows of ripples, longer nearer the viewer.
    for (int i = 0; i < 260; ++i) {
        // t places each ripple between just below the horizon (t=0) and about 2 px past the bottom
        // edge (t=1), and also lengthens and thickens it. For example, t=0.5 gives y = horizon+2
        // plus a quarter of the sea height, a length of 17 and a pen width of 1.1.
        const qreal t = rng.unit();
        const qreal y = horizon + 2 + t * t * (h - horizon);
        const qreal len = 4 + t * 26;
        const QPointF c(rng.between(-10, w + 10), y);
        // A second rng.unit() call picks light highlight strokes for half the ripples and dark
        // trough strokes for the rest.
        p.setPen(QPen(rng.unit() < 0.5 ? QColor(0xC8, 0xEC, 0xFF, 150) : QColor(0x0A, 0x2A, 0x5A, 120),
                      0.5 + t * 1.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath ripple;
        ripple.moveTo(c.x() - len / 2, c.y());
        ripple.quadTo(c.x(), c.y() - 1 - t * 2, c.x() + len / 2, c.y());
        p.drawPath(ripple);
    }
    p.setPen(Qt::NoPen);
    shimmer(p, rng, QRectF(0, horizon + 2, w, h * 0.2), w * 0.4, 40, QColor(0xFF, 0xFF, 0xF0, 170), 60);

    // The boat and its wobbling reflection.
    const QPointF boat(w * 0.42, h * 0.74);
    p.save();
    // The flip maps y to 2*boat.y() - y, mirroring the boat about its own waterline, so a mast top
    // 97.5 px above lands 97.5 px below. The reflection is drawn first and at 35% opacity so the
    // real boat covers the place where the two hulls meet.
    p.setOpacity(0.35);
    p.translate(0, 2 * boat.y());
    p.scale(1, -1);
    draw_boat(p, boat, 1.25);
    p.restore();
    draw_boat(p, boat, 1.25);
    // Twenty small white streaks with random alpha scatter within 40 px either side of the boat's
    // centre, 4 to 9 px below the waterline.
    for (int i = 0; i < 20; ++i) {
        p.setBrush(QColor(0xFF, 0xFF, 0xFF, int(rng.between(80, 180))));
        p.drawEllipse(QPointF(boat.x() + rng.between(-40, 40), boat.y() + rng.between(4, 9)), rng.between(2, 6), 0.9);
    }

    // Swells rolling in at the front, each with a lit crest and foam.
    for (int row = 0; row < 3; ++row) {
        // The rows sit at 0.87h, 0.925h and 0.98h, with wave lengths of 60, 85 and 110. Later rows
        // are nearer, are drawn over the earlier ones, and get higher lifts and thicker crest
        // strokes.
        const qreal y = h * (0.87 + row * 0.055);
        const qreal length = 60 + row * 25;
        QPainterPath swell;
        swell.moveTo(-10, h + 2);
        swell.lineTo(-10, y);
        QPainterPath crest_line;
        crest_line.moveTo(-10, y);
        // The start is pushed back by a random fraction of one length so that crests in different
        // rows do not line up. Each step adds one wave: a cubic that rises to lift and eases down
        // to 0.4 of lift, then a quad that dips 2 px below y and returns to y at x+length.
        for (qreal x = -10 - rng.between(0, length); x < w + 10; x += length) {
            const qreal lift = rng.between(6, 10) + row * 2;
            swell.cubicTo(x + length * 0.3, y - lift, x + length * 0.55, y - lift, x + length * 0.75, y - lift * 0.4);
            swell.quadTo(x + length * 0.88, y + 2, x + length, y);
            // Each crest is its own subpath along the top of its wave, so the white stroke breaks
            // between waves.
            crest_line.moveTo(x + length * 0.35, y - lift * 0.95);
            crest_line.cubicTo(x + length * 0.5, y - lift * 1.02, x + length * 0.62, y - lift * 0.8,
                               x + length * 0.75, y - lift * 0.4);
        }
        // Closing down to h+2 on both sides makes each swell a solid band that reaches past the
        // bottom edge.
        swell.lineTo(w + 10, h + 2);
        swell.closeSubpath();
        fill_vertical(p, swell, y - 14, h,
                      {{0.0, QColor(0x4A, 0x9A, 0xC8)}, {0.25, QColor(0x1A, 0x5E, 0x98)},
                       {1.0, QColor(0x0A, 0x2E, 0x5E)}});
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xF0, 0xFA, 0xFF, 200), 1.2 + row * 0.5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(crest_line);
        p.setPen(Qt::NoPen);
        dabs(p, rng, swell, 30, QColor(0xD8, 0xF0, 0xFF, 120), 8, 12, -5, 10);
    }
}

} // namespace pictures
