/*
 * Paints a lighthouse at sunset, back to front. The sky, sun glow, clouds and birds come first,
 * then the sun clipped to the sky, the sea, the headland, and the lighthouse. Foam and a
 * foreground rock finish the scene. draw_lighthouse sizes every part from one height: the tower,
 * bands, lantern, roof and two light beams. One seeded generator feeds all random calls in order.
 */
#include "picture_generator/scenes/scenes.h"

#include "picture_generator/painterly.h"

namespace pictures {

using namespace painterly;

namespace {

void draw_lighthouse(QPainter& p, QPointF base, qreal height)
{
    // The tower is 0.22*height wide at the foot and 0.15*height at the top, and it rises
    // 0.8*height.
    const qreal bottom_half = height * 0.11;
    const qreal top_half = height * 0.075;
    const qreal tower_top = base.y() - height * 0.8;
    QPainterPath tower;
    tower.moveTo(base.x() - bottom_half, base.y());
    tower.lineTo(base.x() - top_half, tower_top);
    tower.lineTo(base.x() + top_half, tower_top);
    tower.lineTo(base.x() + bottom_half, base.y());
    tower.closeSubpath();
    QLinearGradient white(base.x() - bottom_half, 0, base.x() + bottom_half, 0);
    white.setColorAt(0, QColor(0xFF, 0xE8, 0xD0));
    white.setColorAt(0.6, QColor(0xE8, 0xC8, 0xC0));
    white.setColorAt(1, QColor(0x9A, 0x80, 0x98));
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    p.drawPath(tower);

    // Red bands, shaded the same way.
    p.save();
    // The bands are drawn as full-width rectangles; clipping to the tower gives them its sloping
    // sides.
    p.setClipPath(tower);
    QLinearGradient red(base.x() - bottom_half, 0, base.x() + bottom_half, 0);
    red.setColorAt(0, QColor(0xE8, 0x4A, 0x3C));
    red.setColorAt(0.6, QColor(0xB8, 0x26, 0x2A));
    red.setColorAt(1, QColor(0x6A, 0x1A, 0x2C));
    p.setBrush(red);
    for (int band = 0; band < 3; ++band) {
        // The bands' lower edges sit 0.2, 0.42 and 0.64 of the height up, each band 0.11 tall, so
        // the top band ends at 0.75, below the 0.8 tower top.
        const qreal y = base.y() - height * (0.2 + band * 0.22);
        p.drawRect(QRectF(base.x() - bottom_half, y - height * 0.11, 2 * bottom_half, height * 0.11));
    }
    p.restore();

    // Gallery, lantern room and roof.
    p.setBrush(QColor(0x3A, 0x28, 0x30));
    p.drawRect(QRectF(base.x() - top_half * 1.5, tower_top - 2, top_half * 3, 3));
    // The lantern room fills from 0.1*height above the tower down to the gallery, 2 units above
    // the tower top.
    const qreal lantern_top = tower_top - height * 0.1;
    // The glow is painted before the lantern, so the lantern's solid colour stays on top of it.
    glow(p, QPointF(base.x(), (tower_top + lantern_top) / 2), height * 0.35, QColor(0xFF, 0xF4, 0xB0, 200));
    p.setBrush(QColor(0xFF, 0xF6, 0xC8));
    p.drawRect(QRectF(base.x() - top_half * 0.8, lantern_top, top_half * 1.6, tower_top - 2 - lantern_top));
    p.setPen(QPen(QColor(0x3A, 0x28, 0x30), 0.8));
    p.drawLine(QPointF(base.x(), lantern_top), QPointF(base.x(), tower_top - 2));
    p.setPen(Qt::NoPen);
    QPainterPath roof;
    roof.moveTo(base.x() - top_half * 1.2, lantern_top);
    roof.lineTo(base.x(), lantern_top - height * 0.07);
    roof.lineTo(base.x() + top_half * 1.2, lantern_top);
    roof.closeSubpath();
    p.setBrush(QColor(0x5A, 0x1E, 0x28));
    p.drawPath(roof);

    // Two beams sweeping out over the sea.
    const QPointF lamp(base.x(), (tower_top + lantern_top) / 2);
    for (int side : {-1, 1}) {
        QPainterPath beam;
        beam.moveTo(lamp);
        // Each beam widens to 1.6*height out to the side, from 0.22*height above the lamp to
        // 0.12*height below it.
        beam.lineTo(lamp.x() + side * height * 1.6, lamp.y() - height * 0.22);
        beam.lineTo(lamp.x() + side * height * 1.6, lamp.y() + height * 0.12);
        beam.closeSubpath();
        // The fade runs level from the lamp, alpha 120 down to 0, so each beam thins out toward
        // its end.
        QLinearGradient fade(lamp, QPointF(lamp.x() + side * height * 1.6, lamp.y()));
        fade.setColorAt(0, QColor(0xFF, 0xF4, 0xC0, 120));
        fade.setColorAt(1, QColor(0xFF, 0xF4, 0xC0, 0));
        p.setBrush(fade);
        p.drawPath(beam);
    }
}

} // namespace

// A lighthouse on a rocky point at sunset, the sun sinking into a calm sea.
void paint_lighthouse_sunset(QPainter& p, QSizeF size)
{
    // Every random call below draws from this generator in order.
    SeededRandom rng(0x1167);
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal horizon = h * 0.6;
    const qreal sun_x = w * 0.3;

    // The sky fill runs one unit past the horizon, so it overlaps the sea fill.
    vertical_gradient(p, QRectF(0, 0, w, horizon + 1),
                      {{0.0, QColor(0x2A, 0x1E, 0x5A)}, {0.3, QColor(0x7A, 0x2E, 0x6E)},
                       {0.6, QColor(0xE0, 0x5A, 0x4A)}, {0.85, QColor(0xFA, 0x9A, 0x3E)},
                       {1.0, QColor(0xFF, 0xD8, 0x6A)}});
    glow(p, QPointF(sun_x, horizon), 150, QColor(0xFF, 0xC8, 0x60, 170));
    cloud(p, rng, QPointF(w * 0.62, h * 0.12), w * 0.6, 28, QColor(0xF0, 0x7A, 0x70, 190),
          QColor(0x5A, 0x22, 0x5A, 150));
    cloud(p, rng, QPointF(w * 0.22, h * 0.26), w * 0.5, 22, QColor(0xFF, 0x9A, 0x66, 190),
          QColor(0x8A, 0x30, 0x5A, 140));
    cloud(p, rng, QPointF(w * 0.7, h * 0.4), w * 0.45, 16, QColor(0xFF, 0xC0, 0x70, 170),
          QColor(0xB0, 0x46, 0x50, 120));
    for (int i = 0; i < 5; ++i)
        bird(p, QPointF(w * (0.18 + i * 0.1), h * (0.18 + (i % 3) * 0.03)), 6 - (i % 2), QColor(0x3A, 0x1A, 0x3A));

    // The sun, half under the sea line.
    p.save();
    // The disc's centre is 4 below the horizon with radius 20, so the clip leaves 16 units of it
    // showing above the line.
    p.setClipRect(QRectF(0, 0, w, horizon));
    glow(p, QPointF(sun_x, horizon), 40, QColor(0xFF, 0xF0, 0xB0, 230));
    p.setBrush(QColor(0xFF, 0xEE, 0xA8));
    p.drawEllipse(QPointF(sun_x, horizon + 4), 20, 20);
    p.restore();

    vertical_gradient(p, QRectF(0, horizon, w, h - horizon),
                      {{0.0, QColor(0xF0, 0x8A, 0x50)}, {0.25, QColor(0x9A, 0x3E, 0x5E)},
                       {1.0, QColor(0x22, 0x1A, 0x48)}});
    // The shimmer is centred on the sun's x and stops 40 units above the bottom edge.
    shimmer(p, rng, QRectF(0, horizon + 1, w, h - horizon - 40), sun_x, 36,
            QColor(0xFF, 0xE0, 0x90, 220), 140);
    QPainterPath sea;
    // This rectangle only bounds where the sea dabs may go.
    sea.addRect(QRectF(0, horizon, w, h - horizon));
    dabs(p, rng, sea, 160, QColor(0x5A, 0x2A, 0x60, 110), 12, 20, 0, 4);

    // The headland and its rocks, the lighthouse on top.
    QPainterPath headland;
    headland.moveTo(w * 0.38, h + 2);
    // The headland climbs from the bottom at w*0.38 to a top near h*0.72. The lighthouse stands at
    // (w*0.66, h*0.725) on that top.
    headland.cubicTo(w * 0.45, h * 0.8, w * 0.5, h * 0.73, w * 0.6, h * 0.72);
    headland.cubicTo(w * 0.7, h * 0.7, w * 0.78, h * 0.72, w * 0.86, h * 0.74);
    headland.lineTo(w + 2, h * 0.75);
    headland.lineTo(w + 2, h + 2);
    headland.closeSubpath();
    fill_vertical(p, headland, h * 0.7, h,
                  {{0.0, QColor(0x6A, 0x3A, 0x4A)}, {1.0, QColor(0x22, 0x14, 0x28)}});
    dabs(p, rng, headland, 160, QColor(0xB0, 0x5A, 0x48, 150), 8, 24, 30, 40);
    // The grass strip covers only the headland's top, from w*0.5 to the right edge.
    QPainterPath grass = ridge(rng, w * 0.5, w + 2, h * 0.72, 4, h * 0.745, 4, 0.6);
    fill_vertical(p, grass, h * 0.7, h * 0.75, {{0.0, QColor(0x8A, 0x8A, 0x3A)}, {1.0, QColor(0x3A, 0x4A, 0x2A)}});
    draw_lighthouse(p, QPointF(w * 0.66, h * 0.725), h * 0.4);

    // Foam where the sea meets the rocks, and rocks in the front.
    for (int i = 0; i < 70; ++i) {
        // t slides each fleck along the headland's left foot. For t = 0.5 the fleck sits near x =
        // w*0.42, y = h*0.89. The x jitter of -8..3 leans seaward.
        const qreal t = rng.unit();
        const QPointF c(w * (0.38 + 0.08 * t) + rng.between(-8, 3), h * (0.78 + 0.22 * (1 - t)));
        // Each fleck gets its own opacity from 60 to 160.
        p.setBrush(QColor(0xFF, 0xE8, 0xD0, int(rng.between(60, 160))));
        p.drawEllipse(c, rng.between(2, 6), rng.between(0.6, 1.4));
    }
    QPainterPath rocks;
    // A dark rock fills the lower left corner, topping out near h*0.87.
    rocks.moveTo(-2, h + 2);
    rocks.lineTo(-2, h * 0.9);
    rocks.cubicTo(w * 0.06, h * 0.87, w * 0.12, h * 0.9, w * 0.16, h * 0.92);
    rocks.cubicTo(w * 0.2, h * 0.93, w * 0.25, h * 0.96, w * 0.28, h + 2);
    rocks.closeSubpath();
    fill_vertical(p, rocks, h * 0.87, h, {{0.0, QColor(0x5A, 0x2E, 0x40)}, {1.0, QColor(0x1A, 0x10, 0x20)}});
    dabs(p, rng, rocks, 60, QColor(0xC0, 0x6A, 0x50, 140), 6, 20, 20, 40);
}

} // namespace pictures
