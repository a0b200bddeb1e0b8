/*
 * Paints a moonlit desert, back to front. The sky and a rotated Milky Way band come first, then
 * loose stars, the moon, and four dunes. Each dune has its own clipped shading and ripples. The
 * pool comes last, with a clipped moon reflection, the palms and a grassy bank. draw_palm builds a
 * trunk and a fan of fronds from one height and lean. One seeded generator serves every random
 * call in order, so inserting a call changes all later stars, ripples and grass.
 */
#include "picture_generator/scenes/scenes.h"

#include "picture_generator/painterly.h"

#include <QtMath>

namespace pictures {

using namespace painterly;

namespace {

void draw_palm(QPainter& p, QPointF base, qreal height, qreal lean)
{
    // The crown is pushed sideways by lean; the trunk bows only 0.2 of that at mid height.
    const QPointF top(base.x() + lean, base.y() - height);
    QPainterPath trunk;
    // The trunk tapers from 6 units wide at the foot to 2.4 at the crown.
    trunk.moveTo(base.x() - 3, base.y());
    trunk.quadTo(base.x() + lean * 0.2 - 2, base.y() - height * 0.5, top.x() - 1.2, top.y());
    trunk.lineTo(top.x() + 1.2, top.y());
    trunk.quadTo(base.x() + lean * 0.2 + 2, base.y() - height * 0.5, base.x() + 3, base.y());
    trunk.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1C, 0x16, 0x2A));
    p.drawPath(trunk);
    // Angles run from -170 to -2 degrees in 28-degree steps. At -170 the sine is about -0.17, so
    // the tip ends 0.086*height below the crown. At -86 it ends 0.08*height above.
    for (int i = 0; i < 7; ++i) {
        const qreal a = qDegreesToRadians(-170.0 + i * 28.0);
        const QPointF tip = top + QPointF(qCos(a) * height * 0.42, qSin(a) * height * 0.2 + height * 0.12);
        QPainterPath frond;
        frond.moveTo(top);
        // The two curves bulge by different amounts (0.12 and 0.04 of the height), and that gap
        // gives the frond its width. The curve closes 2 units below the crown.
        frond.quadTo(top + (tip - top) * 0.5 + QPointF(0, -height * 0.12), tip);
        frond.quadTo(top + (tip - top) * 0.5 + QPointF(0, -height * 0.04), top + QPointF(0, 2));
        frond.closeSubpath();
        p.drawPath(frond);
    }
}

} // namespace

// A desert under a full moon: the Milky Way over silver dunes and a small
// oasis with palms mirrored in its pool.
void paint_desert_night(QPainter& p, QSizeF size)
{
    SeededRandom rng(0xDE5E);
    const qreal w = size.width();
    const qreal h = size.height();
    // The moon's x is reused later to place its reflection in the pool.
    const QPointF moon(w * 0.28, h * 0.2);

    vertical_gradient(p, QRectF(0, 0, w, h),
                      {{0.0, QColor(0x06, 0x08, 0x20)}, {0.35, QColor(0x14, 0x1E, 0x4A)},
                       {0.6, QColor(0x2E, 0x3A, 0x6E)}, {1.0, QColor(0x3A, 0x3A, 0x5E)}});
    // The Milky Way: a diagonal band of haze packed with small stars.
    p.save();
    // The band is drawn in a frame turned -35 degrees about (w*0.55, h*0.28). Its haze stays
    // within ±12 units of that axis and its stars within ±20; restore returns later drawing to the
    // plain frame.
    p.translate(w * 0.55, h * 0.28);
    p.rotate(-35);
    for (int i = 0; i < 18; ++i)
        glow(p, QPointF(rng.between(-w * 0.8, w * 0.8), rng.between(-12, 12)), rng.between(18, 34),
             QColor(0xB0, 0xA8, 0xD8, 40));
    stars(p, rng, QRectF(-w * 0.8, -20, w * 1.6, 40), 260, 0.7);
    p.restore();
    // A second, sparser field covers the upper 0.6 of the picture in the unrotated frame.
    stars(p, rng, QRectF(0, 0, w, h * 0.6), 160, 1.2);

    glow(p, moon, 90, QColor(0xE0, 0xE8, 0xFF, 120));
    // The shading centre sits up and left of the disc, and its radius of 22 exceeds the disc's 18.
    QRadialGradient face(moon + QPointF(-4, -4), 22);
    face.setColorAt(0, QColor(0xFF, 0xFE, 0xF4));
    face.setColorAt(1, QColor(0xD8, 0xD8, 0xE0));
    p.setBrush(face);
    p.drawEllipse(moon, 18, 18);
    p.setBrush(QColor(0xB8, 0xB8, 0xCC, 110));
    p.drawEllipse(moon + QPointF(-5, -3), 4, 3.5);
    p.drawEllipse(moon + QPointF(6, 5), 3, 2.6);
    p.drawEllipse(moon + QPointF(2, -8), 2.2, 2);

    // Dunes: smooth crests, the moonward slope pale, the far slope in shadow,
    // and wind ripples across the sand.
    const QColor lit[] = {QColor(0x7A, 0x6E, 0x9A), QColor(0x9A, 0x84, 0xA0), QColor(0xB8, 0x9A, 0x9A),
                          QColor(0xD0, 0xAE, 0x98)};
    for (int i = 0; i < 4; ++i) {
        const qreal crest = h * (0.56 + i * 0.08);
        // The expression (i*3)%4 gives 0, 3, 2, 1, so the dune peaks fall at w*0.15, 0.75, 0.55
        // and 0.35, and the crests do not line up.
        const qreal peak_x = w * (0.15 + 0.6 * ((i * 3) % 4) / 3.0);
        QPainterPath dune;
        dune.moveTo(-10, h + 2);
        dune.lineTo(-10, crest + 26);
        dune.cubicTo(peak_x * 0.4, crest + 20, peak_x - 40, crest - 14, peak_x, crest - 16);
        dune.cubicTo(peak_x + 50, crest - 14, w * 0.85, crest + 18, w + 10, crest + 12);
        dune.lineTo(w + 10, h + 2);
        dune.closeSubpath();
        // The gradient spans from the peak (crest-16) to 90 units below the crest.
        fill_vertical(p, dune, crest - 16, crest + 90, {{0.0, lit[i].lighter(125)}, {1.0, lit[i].darker(125)}});
        p.save();
        // The dune clip keeps the shadow and ripples from spilling onto the dune behind.
        p.setClipPath(dune);
        QPainterPath shade;
        shade.moveTo(peak_x, crest - 16);
        shade.cubicTo(peak_x + 6, crest + 10, peak_x + 30, crest + 30, peak_x + 70, h + 2);
        shade.lineTo(w + 10, h + 2);
        shade.lineTo(w + 10, crest - 40);
        shade.closeSubpath();
        // The shadow is darkest at the peak and lightens toward the right edge.
        QLinearGradient dusk(peak_x, 0, w, 0);
        dusk.setColorAt(0, QColor(0x20, 0x1A, 0x48, 120));
        dusk.setColorAt(1, QColor(0x20, 0x1A, 0x48, 60));
        p.setBrush(dusk);
        p.drawPath(shade);
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 14; ++k) {
            // There are 14 ripples spaced 7 units apart from crest+6, each jittered by ±2.
            const qreal y = crest + 6 + k * 7 + rng.between(-2, 2);
            const qreal x = rng.between(-20, w * 0.7);
            QPainterPath ripple;
            ripple.moveTo(x, y);
            ripple.quadTo(x + 25, y - 3, x + rng.between(40, 80), y + 1);
            p.setPen(QPen(with_alpha(lit[i].lighter(140), 70), 0.8, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(ripple);
        }
        // The pen is cleared before the state is restored, so the next dune starts with no
        // outline.
        p.setPen(Qt::NoPen);
        p.restore();
    }

    // The oasis.
    const QRectF pool(w * 0.18, h * 0.86, w * 0.5, h * 0.07);
    QPainterPath water;
    water.addEllipse(pool);
    fill_vertical(p, water, pool.top(), pool.bottom(),
                  {{0.0, QColor(0x2A, 0x3A, 0x7A)}, {1.0, QColor(0x5A, 0x6A, 0xA8)}});
    p.save();
    // The glow is clipped to the pool and set 20 units right of the moon's x, so it reads as a
    // reflection.
    p.setClipPath(water);
    glow(p, QPointF(moon.x() + 20, pool.center().y()), 26, QColor(0xF0, 0xF0, 0xFF, 170));
    p.restore();
    // The palms go in after the pool so their trunks stand over the water.
    draw_palm(p, QPointF(w * 0.16, h * 0.9), 78, 10);
    draw_palm(p, QPointF(w * 0.24, h * 0.89), 56, -8);
    draw_palm(p, QPointF(w * 0.7, h * 0.9), 64, -12);
    // The bank is painted after the palms, so it covers their feet.
    QPainterPath bank = ridge(rng, -10, w + 10, h * 0.94, 6, h + 2, 4, 0.6);
    fill_vertical(p, bank, h * 0.92, h, {{0.0, QColor(0x2A, 0x3A, 0x2A)}, {1.0, QColor(0x14, 0x1C, 0x18)}});
    for (int i = 0; i < 30; ++i) {
        // The x range stops 24 units short of the right edge.
        const QPointF c(rng.between(0, w - 24), h * rng.between(0.93, 0.99));
        p.setPen(QPen(QColor(0x3A, 0x5A, 0x3A), 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, c + QPointF(rng.between(-3, 3), -rng.between(4, 9)));
    }
}

} // namespace pictures
