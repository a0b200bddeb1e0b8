/*
 * Paints a valley with hot-air balloons, back to front. The sky and clouds come first, then two
 * far balloons. Four hill layers follow, with a third balloon slipped in after the second layer,
 * then the river and scattered trees. The big balloon comes last, so it lies on top of everything.
 * draw_balloon sizes every part from one radius, so a balloon scales as a whole. All random
 * helpers draw from a single seeded generator in call order.
 */
#include "picture_generator/scenes/scenes.h"

#include "picture_generator/painterly.h"

namespace pictures {

using namespace painterly;

namespace {

// The envelope hangs from a point 1.25r below the centre and is widest (±r) at 0.3r above it. The
// ropes and basket hang below that point.
void draw_balloon(QPainter& p, QPointF centre, qreal radius, const QColor& a, const QColor& b)
{
    QPainterPath envelope;
    envelope.moveTo(centre.x(), centre.y() + radius * 1.25);
    envelope.cubicTo(centre.x() - radius * 0.5, centre.y() + radius, centre.x() - radius * 1.1,
                     centre.y() + radius * 0.3, centre.x() - radius, centre.y() - radius * 0.3);
    envelope.cubicTo(centre.x() - radius * 0.9, centre.y() - radius * 1.15, centre.x() + radius * 0.9,
                     centre.y() - radius * 1.15, centre.x() + radius, centre.y() - radius * 0.3);
    envelope.cubicTo(centre.x() + radius * 1.1, centre.y() + radius * 0.3, centre.x() + radius * 0.5,
                     centre.y() + radius, centre.x(), centre.y() + radius * 1.25);
    envelope.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(a);
    p.drawPath(envelope);
    // Gores in the second colour.
    p.save();
    // Clipping to the envelope keeps the gores and the shading inside the balloon's outline;
    // restore removes the clip before the ropes.
    p.setClipPath(envelope);
    p.setBrush(b);
    // i takes -2, 0 and 2, giving three gores. Each is a lens between control points at
    // (i-0.5)*0.45r and (i+0.5)*0.45r. For i = 0 these are ±0.225r, a narrow centre band; for i =
    // 2 they are 0.675r and 1.125r.
    for (int i = -2; i <= 2; i += 2) {
        QPainterPath gore;
        gore.moveTo(centre.x(), centre.y() - radius * 1.1);
        gore.cubicTo(centre.x() + (i - 0.5) * radius * 0.45, centre.y() - radius * 0.6,
                     centre.x() + (i - 0.5) * radius * 0.45, centre.y() + radius * 0.6, centre.x(),
                     centre.y() + radius * 1.3);
        gore.cubicTo(centre.x() + (i + 0.5) * radius * 0.45, centre.y() + radius * 0.6,
                     centre.x() + (i + 0.5) * radius * 0.45, centre.y() - radius * 0.6, centre.x(),
                     centre.y() - radius * 1.1);
        p.drawPath(gore);
    }
    // Sunlight from the upper left.
    QRadialGradient light(centre + QPointF(-radius * 0.4, -radius * 0.5), radius * 1.6);
    light.setColorAt(0, QColor(255, 255, 255, 90));
    light.setColorAt(0.5, QColor(255, 255, 255, 0));
    light.setColorAt(1, QColor(0, 0, 40, 90));
    p.setBrush(light);
    // The rectangle spans 1.2r each side and from 1.3r above to 1.5r below the centre, covering
    // the whole clipped envelope.
    p.drawRect(QRectF(centre.x() - radius * 1.2, centre.y() - radius * 1.3, radius * 2.4, radius * 2.8));
    p.restore();
    // Ropes and basket.
    p.setPen(QPen(QColor(0x4A, 0x3A, 0x2A), qMax<qreal>(0.4, radius * 0.03)));
    // The ropes start at 1.15r, just inside the envelope's 1.25r tip, so they meet the fabric
    // without a gap.
    const qreal rope_top = centre.y() + radius * 1.15;
    const qreal basket_top = centre.y() + radius * 1.55;
    p.drawLine(QPointF(centre.x() - radius * 0.22, rope_top), QPointF(centre.x() - radius * 0.16, basket_top));
    p.drawLine(QPointF(centre.x() + radius * 0.22, rope_top), QPointF(centre.x() + radius * 0.16, basket_top));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8A, 0x5A, 0x2A));
    p.drawRect(QRectF(centre.x() - radius * 0.18, basket_top, radius * 0.36, radius * 0.24));
}

} // namespace

// Hot-air balloons drifting over a green river valley on a summer morning.
void paint_balloon_valley(QPainter& p, QSizeF size)
{
    // This one generator feeds the clouds, hills and trees in call order.
    SeededRandom rng(0xBA11);
    const qreal w = size.width();
    const qreal h = size.height();

    vertical_gradient(p, QRectF(0, 0, w, h),
                      {{0.0, QColor(0x6A, 0xA8, 0xE0)}, {0.4, QColor(0xB8, 0xD8, 0xF0)},
                       {0.58, QColor(0xFF, 0xE8, 0xC8)}, {1.0, QColor(0xFF, 0xF0, 0xD8)}});
    glow(p, QPointF(w * 0.15, h * 0.5), 140, QColor(0xFF, 0xF0, 0xC0, 170));
    cloud(p, rng, QPointF(w * 0.6, h * 0.08), w * 0.6, 24, QColor(0xFF, 0xFF, 0xFF, 220),
          QColor(0xB0, 0xC4, 0xE0, 160));
    cloud(p, rng, QPointF(w * 0.2, h * 0.28), w * 0.4, 16, QColor(0xFF, 0xFF, 0xFF, 200),
          QColor(0xC0, 0xCC, 0xE0, 140));

    // Far balloons first, small and hazy.
    draw_balloon(p, QPointF(w * 0.72, h * 0.2), 9, QColor(0x5A, 0x9A, 0xE0), QColor(0xF0, 0xE0, 0x5A));
    draw_balloon(p, QPointF(w * 0.2, h * 0.14), 7, QColor(0xE0, 0x6A, 0xA0), QColor(0xFF, 0xF0, 0xF0));

    // Valley: layered hills and a river winding to the front.
    const QColor hills[] = {QColor(0x9A, 0xB8, 0xC8), QColor(0x7A, 0xA8, 0x8A), QColor(0x5A, 0x98, 0x4A),
                            QColor(0x4A, 0x8A, 0x3A)};
    for (int i = 0; i < 4; ++i) {
        // The layers step down from h*0.56 to h*0.77, and the fourth ridge argument shrinks by 4 a
        // layer (26, 22, 18, 14).
        QPainterPath hill = ridge(rng, -10, w + 10, h * (0.56 + i * 0.07), 26 - i * 4, h + 2, 5, 0.5);
        fill_vertical(p, hill, h * (0.5 + i * 0.07), h, {{0.0, hills[i].lighter(110)}, {1.0, hills[i].darker(130)}});
        // Only the two nearest layers get highlight dabs.
        if (i >= 2)
            dabs(p, rng, hill, 120, hills[i].lighter(125), 6, 18, -10, 30);
        // Drawn after the second layer and before the third, so the nearer layers can cover this
        // balloon's lower part.
        if (i == 1)
            draw_balloon(p, QPointF(w * 0.55, h * 0.36), 16, QColor(0xF0, 0xB0, 0x2A), QColor(0xD8, 0x3A, 0x2A));
    }
    QPainterPath river;
    // The river starts narrow near (w*0.6, h*0.69) and widens to run off the bottom edge between
    // w*0.16 and w*0.5.
    river.moveTo(w * 0.6, h * 0.69);
    river.cubicTo(w * 0.7, h * 0.76, w * 0.22, h * 0.82, w * 0.16, h + 2);
    river.lineTo(w * 0.5, h + 2);
    river.cubicTo(w * 0.46, h * 0.86, w * 0.82, h * 0.76, w * 0.62, h * 0.69);
    river.closeSubpath();
    fill_vertical(p, river, h * 0.69, h, {{0.0, QColor(0xE8, 0xF4, 0xFF)}, {1.0, QColor(0x5A, 0x9A, 0xD0)}});
    // The x and y draws happen even for skipped tries, so the skips do not shift later random
    // values.
    for (int i = 0; i < 18; ++i) {
        const qreal x = rng.between(0, w);
        const qreal y = h * rng.between(0.72, 0.95);
        // This keeps a 60-unit strip around x = w*0.4 free of trees, under the big balloon at
        // w*0.38.
        if (qAbs(x - w * 0.4) < 30)
            continue;
        // The size grows by 0.3 for each unit below h*0.7, so lower trees come out larger.
        round_tree(p, rng, QPointF(x, y), 12 + (y - h * 0.7) * 0.3, QColor(0x2A, 0x5A, 0x2A),
                   QColor(0x7A, 0xB0, 0x4A));
    }

    // The big balloon, low over the valley.
    draw_balloon(p, QPointF(w * 0.38, h * 0.6), 40, QColor(0xD8, 0x2A, 0x3A), QColor(0xFF, 0xE0, 0x4A));
}

} // namespace pictures
