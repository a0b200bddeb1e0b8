/*
 * Paints the winter aurora scene: a full-height night gradient with stars, three wavy curtain
 * bands, mountains, a pine line and snowfield, near pines, a cabin and a trail of footprints. The
 * layers are drawn back to front on one painter. One SeededRandom places the stars, trees, snow
 * dabs and near-pine positions in call order, so reordering calls reshapes everything after them.
 * draw_cabin takes no random values, so its look depends only on base and width.
 */
#include "picture_generator/scenes/scenes.h"

#include "picture_generator/painterly.h"

#include <QtMath>

namespace pictures {

using namespace painterly;

namespace {

// Draws a log cabin whose bottom-left corner is base, with every size scaling from width and the
// walls 0.55 width tall. For width 64 the walls are 35.2 px tall and the roof peak sits 20.5 px
// above the wall top. Windows at 15% and 65% of the width each get a glow and cross bars, and the
// door fills the middle 16%. The snowy roof is painted last so it covers the foot of the chimney
// and the top edge of the walls.
void draw_cabin(QPainter& p, QPointF base, qreal width)
{
    const qreal height = width * 0.55;
    p.setPen(Qt::NoPen);
    // Log walls.
    QLinearGradient logs(base.x(), 0, base.x() + width, 0);
    logs.setColorAt(0, QColor(0x8A, 0x5A, 0x3A));
    logs.setColorAt(1, QColor(0x4A, 0x2A, 0x1E));
    p.setBrush(logs);
    p.drawRect(QRectF(base.x(), base.y() - height, width, height));
    p.setPen(QPen(QColor(0x3A, 0x22, 0x18), 0.6));
    // Log seams are drawn every 3.5 px, starting 3 px below the wall top and stopping before the
    // base.
    for (qreal y = base.y() - height + 3; y < base.y(); y += 3.5)
        p.drawLine(QPointF(base.x(), y), QPointF(base.x() + width, y));
    p.setPen(Qt::NoPen);
    // Lit windows and door.
    for (qreal x : {base.x() + width * 0.15, base.x() + width * 0.65}) {
        const QRectF window(x, base.y() - height * 0.7, width * 0.18, height * 0.35);
        glow(p, window.center(), width * 0.4, QColor(0xFF, 0xC0, 0x50, 110));
        p.setBrush(QColor(0xFF, 0xD8, 0x7A));
        p.drawRect(window);
        p.setPen(QPen(QColor(0x3A, 0x22, 0x18), 0.7));
        p.drawLine(QPointF(window.center().x(), window.top()), QPointF(window.center().x(), window.bottom()));
        p.drawLine(QPointF(window.left(), window.center().y()), QPointF(window.right(), window.center().y()));
        p.setPen(Qt::NoPen);
    }
    p.setBrush(QColor(0x3A, 0x22, 0x18));
    p.drawRect(QRectF(base.x() + width * 0.42, base.y() - height * 0.62, width * 0.16, height * 0.62));
    // Chimney, smoke and a roof deep in snow.
    p.setBrush(QColor(0x6A, 0x4A, 0x44));
    p.drawRect(QRectF(base.x() + width * 0.7, base.y() - height - width * 0.35, width * 0.1, width * 0.3));
    // Six smoke puffs drift up and to the right of the chimney, each larger and fainter than the
    // last, with alpha falling by 12 per puff from 90 to 30.
    for (int i = 0; i < 6; ++i)
        glow(p, QPointF(base.x() + width * (0.75 + i * 0.06), base.y() - height - width * (0.42 + i * 0.14)),
             width * (0.08 + i * 0.03), QColor(0xD8, 0xD8, 0xE8, 90 - i * 12));
    QPainterPath roof;
    roof.moveTo(base.x() - width * 0.12, base.y() - height + 2);
    roof.lineTo(base.x() + width * 0.5, base.y() - height - width * 0.32);
    roof.lineTo(base.x() + width * 1.12, base.y() - height + 2);
    // The quad back along the eaves has its control point 4 px below them, so the snow's underside
    // sags 2 px at mid-width.
    roof.quadTo(base.x() + width * 0.5, base.y() - height + 6, base.x() - width * 0.12, base.y() - height + 2);
    roof.closeSubpath();
    fill_vertical(p, roof, base.y() - height - width * 0.32, base.y() - height + 6,
                  {{0.0, QColor(0xFF, 0xFF, 0xFF)}, {1.0, QColor(0xB8, 0xC4, 0xE0)}});
}

} // namespace

// The northern lights over a snowy valley: green and violet curtains at the
// top, white peaks, a frosted pine wood and a log cabin with lit windows.
void paint_winter_aurora(QPainter& p, QSizeF size)
{
    SeededRandom rng(0xA0E0);
    const qreal w = size.width();
    const qreal h = size.height();

    vertical_gradient(p, QRectF(0, 0, w, h),
                      {{0.0, QColor(0x04, 0x08, 0x1E)}, {0.4, QColor(0x0E, 0x22, 0x48)},
                       {0.62, QColor(0x1E, 0x3E, 0x5E)}, {1.0, QColor(0x2A, 0x3A, 0x5A)}});
    stars(p, rng, QRectF(0, 0, w, h * 0.55), 200, 1.1);

    // Aurora curtains: many thin vertical streaks along wavy bands.
    p.setPen(Qt::NoPen);
    // Each band has a centre line, a wave amplitude, a phase in radians and a translucent colour.
    const struct {
        qreal y, amplitude, phase;
        QColor colour;
    } bands[] = {{h * 0.12, 18, 0.0, QColor(0x7A, 0x4A, 0xD8, 40)},
                 {h * 0.2, 24, 1.7, QColor(0x3A, 0xF0, 0x9A, 60)},
                 {h * 0.3, 16, 3.1, QColor(0x5A, 0xFF, 0xB0, 50)}};
    for (const auto& band : bands) {
        // Rays step 1.5 px but are 2.2 px wide, so neighbours overlap and no gaps show. The band
        // line covers 5 radians of sine across the width, and ray height swings between 30 and 70
        // px with a period of about 145 px. For example, the second band at x=0 has its line near
        // 0.2h+23.8 and a ray about 44.9 px tall.
        for (qreal x = -10; x < w + 10; x += 1.5) {
            const qreal y = band.y + qSin(x / w * 5.0 + band.phase) * band.amplitude;
            const qreal tall = 30 + 40 * (0.5 + 0.5 * qSin(x / 23.0 + band.phase * 2));
            // The gradient spans from the ray's top to 6 px below the band line, peaking at 0.8
            // with both ends faded out.
            QLinearGradient ray(0, y - tall, 0, y + 6);
            ray.setColorAt(0, with_alpha(band.colour, 0));
            ray.setColorAt(0.8, band.colour);
            ray.setColorAt(1, with_alpha(band.colour, 0));
            p.setBrush(ray);
            p.drawRect(QRectF(x, y - tall, 2.2, tall + 6));
        }
    }

    // Mountains, far hills of forest and the snowfield.
    const QList<QPointF> peaks = {{-10, h * 0.58}, {w * 0.1, h * 0.5},  {w * 0.22, h * 0.4},
                                  {w * 0.32, h * 0.47}, {w * 0.45, h * 0.36}, {w * 0.6, h * 0.48},
                                  {w * 0.72, h * 0.42}, {w * 0.88, h * 0.52}, {w + 10, h * 0.55}};
    mountains(p, rng, peaks, h * 0.66, QColor(0x8A, 0xA4, 0xC8), QColor(0x2A, 0x3A, 0x66),
              QColor(0xF0, 0xF6, 0xFF), h * 0.5);
    // The faint green glow sits on the highest peak point, (w*0.45, h*0.36).
    glow(p, QPointF(w * 0.45, h * 0.36), 60, QColor(0x6A, 0xFF, 0xC0, 40));

    // The snowfield path is built before the pines but filled after them, so the snow covers the
    // tree bases below its edge.
    QPainterPath snow = ridge(rng, -10, w + 10, h * 0.68, 16, h + 2, 5, 0.55);
    for (int i = 0; i < 34; ++i) {
        const qreal x = rng.between(-10, w + 10);
        pine(p, QPointF(x, h * 0.68 + rng.between(-4, 6)), rng.between(24, 44), QColor(0x14, 0x2A, 0x30),
             QColor(0x4A, 0x6A, 0x78));
    }
    fill_vertical(p, snow, h * 0.66, h, {{0.0, QColor(0xD8, 0xE4, 0xF4)}, {1.0, QColor(0x9A, 0xAE, 0xD4)}});
    dabs(p, rng, snow, 200, QColor(0xF0, 0xF6, 0xFF, 150), 12, 12, -3, 6);

    // Near pines, snow on their boughs, and the cabin between them.
    for (int i = 0; i < 5; ++i) {
        const QPointF base(w * (0.04 + i * 0.2) + rng.between(-8, 8), h * 0.92 + rng.between(-6, 6));
        // Slots within 50 px of w*0.46 are skipped to keep the cabin and footprints clear. A
        // skipped slot has already taken its base from rng but takes no height, so later values
        // shift by one.
        if (qAbs(base.x() - w * 0.46) < 50)
            continue;
        const qreal tall = rng.between(110, 150);
        pine(p, base, tall, QColor(0x10, 0x26, 0x24), QColor(0x3A, 0x5A, 0x5A));
        // The comma operator makes setBrush and drawEllipse a single statement, so both run on
        // every pass. The snow clumps climb from 0.2 to 0.84 of the tree's height, moving 2 px
        // right and narrowing by 15% per step.
        for (int k = 0; k < 5; ++k)
            p.setBrush(QColor(0xF0, 0xF6, 0xFF, 200)),
                p.drawEllipse(QPointF(base.x() - tall * 0.08 + k * 2, base.y() - tall * (0.2 + k * 0.16)),
                              tall * 0.1 * (1 - k * 0.15), 1.6);
    }
    draw_cabin(p, QPointF(w * 0.34, h * 0.86), 64);

    // A path of footprints in the snow.
    p.setBrush(QColor(0x8A, 0x9E, 0xC8, 160));
    // Ten prints run from (0.46w, 0.87h) to (0.52w, 0.99h), growing toward the viewer. Every other
    // print is nudged 4 px right for alternating feet.
    for (int i = 0; i < 10; ++i) {
        const qreal t = i / 9.0;
        p.drawEllipse(QPointF(w * (0.46 + t * 0.06) + (i % 2) * 4, h * (0.87 + t * 0.12)), 1.4 + t * 1.5,
                      0.8 + t * 0.8);
    }
}

} // namespace pictures
