/*
 * Paints the autumn windmill scene back to front, each layer covering the ones before it. The
 * order is sky, glow, clouds and birds, then a far ridge, the hill, the mill with its sails,
 * trees, and the front field with its sheaves and pumpkins. The hill, field and most sky shapes
 * scale with the width and height. The mill, sheaves and pumpkins use fixed sizes in the painter's
 * units. One seeded generator is handed to every randomised helper in call order, so adding or
 * moving such a call changes what every later one draws.
 */
#include "picture_generator/scenes/scenes.h"

#include "picture_generator/painterly.h"

#include <QtMath>

namespace pictures {

using namespace painterly;

// A windmill on a hill in autumn: a warm late-afternoon sky, golden trees,
// and a field of stooks and pumpkins at the front.
void paint_autumn_windmill(QPainter& p, QSizeF size)
{
    // The generator is shared by all random calls below; their order fixes the picture.
    SeededRandom rng(0xA7A7);
    const qreal w = size.width();
    const qreal h = size.height();

    vertical_gradient(p, QRectF(0, 0, w, h * 0.7),
                      {{0.0, QColor(0x4A, 0x7A, 0xB8)}, {0.45, QColor(0xA8, 0xB8, 0xC8)},
                       {0.8, QColor(0xF8, 0xC8, 0x88)}, {1.0, QColor(0xFF, 0xB8, 0x6A)}});
    glow(p, QPointF(w * 0.75, h * 0.5), 130, QColor(0xFF, 0xD8, 0x90, 200));
    cloud(p, rng, QPointF(w * 0.3, h * 0.1), w * 0.6, 26, QColor(0xFF, 0xF4, 0xE8, 220),
          QColor(0x9A, 0x9A, 0xB8, 160));
    cloud(p, rng, QPointF(w * 0.65, h * 0.24), w * 0.45, 18, QColor(0xFF, 0xE8, 0xD0, 210),
          QColor(0xB0, 0x9A, 0xA8, 150));
    // The flock forms a V whose point is highest: bird 0 sits at h*0.35 (2.5*0.012 below 0.32) and
    // birds 2 and 3 sit at h*0.326.
    for (int i = 0; i < 6; ++i)
        bird(p, QPointF(w * (0.2 + i * 0.06), h * (0.32 + qAbs(i - 2.5) * 0.012)), 5, QColor(0x3A, 0x2A, 0x3A));

    // The far ridge is painted before the hill so the hill hides its lower part.
    QPainterPath far = ridge(rng, -10, w + 10, h * 0.6, 22, h, 5, 0.5);
    fill_vertical(p, far, h * 0.54, h * 0.66, {{0.0, QColor(0xB0, 0x8A, 0x8A)}, {1.0, QColor(0xA0, 0x7A, 0x6A)}});

    // The hill and the mill on it.
    QPainterPath hill;
    hill.moveTo(-10, h);
    hill.lineTo(-10, h * 0.72);
    // The top of the hill is near x = w*0.5, at about h*0.6, so the mill at w*0.42 stands just
    // short of it.
    hill.cubicTo(w * 0.2, h * 0.62, w * 0.5, h * 0.6, w * 0.7, h * 0.66);
    hill.cubicTo(w * 0.85, h * 0.7, w, h * 0.7, w + 10, h * 0.71);
    hill.lineTo(w + 10, h);
    hill.closeSubpath();
    fill_vertical(p, hill, h * 0.6, h, {{0.0, QColor(0xC8, 0xA0, 0x48)}, {1.0, QColor(0x7A, 0x5A, 0x22)}});
    dabs(p, rng, hill, 300, QColor(0xE0, 0xB8, 0x58, 170), 6, 22, -70, 20);

    const QPointF mill(w * 0.42, h * 0.625);
    QPainterPath tower;
    // The tower is a trapezoid 30 units wide at the foot, 20 at the top and 62 tall; these sizes
    // do not follow w or h.
    tower.moveTo(mill.x() - 15, mill.y());
    tower.lineTo(mill.x() - 10, mill.y() - 62);
    tower.lineTo(mill.x() + 10, mill.y() - 62);
    tower.lineTo(mill.x() + 15, mill.y());
    tower.closeSubpath();
    // The gradient runs across the tower's width only, pale on the left and dark on the right.
    QLinearGradient stone(mill.x() - 15, 0, mill.x() + 15, 0);
    stone.setColorAt(0, QColor(0xF0, 0xE4, 0xD0));
    stone.setColorAt(1, QColor(0xA8, 0x90, 0x80));
    p.setPen(Qt::NoPen);
    p.setBrush(stone);
    p.drawPath(tower);
    p.setBrush(QColor(0x5A, 0x3A, 0x2A));
    // The door sits at the foot, and a small window sits 35 to 40 units up.
    p.drawRoundedRect(QRectF(mill.x() - 3.5, mill.y() - 13, 7, 13), 3, 3);
    p.drawRect(QRectF(mill.x() - 2, mill.y() - 40, 4, 5));
    QPainterPath cap;
    cap.moveTo(mill.x() - 13, mill.y() - 61);
    // The quadratic's highest point is (-61 + 2*-84 + -61)/4 = -72.5 above the base, inside the
    // -80..-61 gradient span below.
    cap.quadTo(mill.x(), mill.y() - 84, mill.x() + 13, mill.y() - 61);
    cap.closeSubpath();
    fill_vertical(p, cap, mill.y() - 80, mill.y() - 61, {{0.0, QColor(0x9A, 0x4A, 0x2A)}, {1.0, QColor(0x6A, 0x2A, 0x1A)}});
    // Four lattice sails, turned a little off square.
    const QPointF hub(mill.x(), mill.y() - 64);
    for (int i = 0; i < 4; ++i) {
        // Each sail is drawn in its own saved state, so the translate and rotate do not add up
        // from one sail to the next.
        p.save();
        p.translate(hub);
        // The sails turn at 20, 110, 200 and 290 degrees.
        p.rotate(20 + i * 90);
        p.setBrush(QColor(0x4A, 0x32, 0x22));
        p.drawRect(QRectF(-1, -52, 2, 52));
        p.setBrush(QColor(0xF4, 0xEC, 0xDC, 230));
        // The cloth runs 10 to 50 units out from the hub and is offset one unit from its 2-wide
        // stock.
        p.drawRect(QRectF(1, -50, 9, 40));
        p.setPen(QPen(QColor(0x6A, 0x4A, 0x32), 0.5));
        // Cross bars every 5 units from -50 to -10 give nine bars, with one lengthwise line down
        // the middle.
        for (qreal y = -50; y <= -10; y += 5)
            p.drawLine(QPointF(1, y), QPointF(10, y));
        p.drawLine(QPointF(5.5, -50), QPointF(5.5, -10));
        p.setPen(Qt::NoPen);
        p.restore();
    }
    // The hub is drawn after the sails so it covers their meeting ends.
    p.setBrush(QColor(0x3A, 0x22, 0x18));
    p.drawEllipse(hub, 2.5, 2.5);

    // Autumn trees around the hill.
    const QColor leaves[][2] = {{QColor(0xA8, 0x3A, 0x1A), QColor(0xF8, 0x9A, 0x3A)},
                                {QColor(0xB8, 0x7A, 0x1A), QColor(0xFF, 0xD8, 0x5A)},
                                {QColor(0x8A, 0x2A, 0x1A), QColor(0xE8, 0x6A, 0x2A)}};
    const QPointF trees[] = {{w * 0.08, h * 0.72}, {w * 0.16, h * 0.7}, {w * 0.7, h * 0.7}, {w * 0.8, h * 0.73}};
    // Tree sizes alternate between 34 and 42; with three palettes, the fourth tree reuses the
    // first colours.
    for (int i = 0; i < 4; ++i)
        round_tree(p, rng, trees[i], 34 + (i % 2) * 8, leaves[i % 3][0], leaves[i % 3][1]);

    // The field at the front: stubble rows, sheaves and pumpkins.
    QPainterPath field = ridge(rng, -10, w + 10, h * 0.8, 6, h + 2, 4, 0.6);
    // The field is painted after the trees, so it covers whatever of them falls below its edge.
    fill_vertical(p, field, h * 0.78, h, {{0.0, QColor(0xD8, 0xA8, 0x48)}, {1.0, QColor(0x8A, 0x5A, 0x22)}});
    dabs(p, rng, field, 360, QColor(0xF0, 0xC8, 0x68, 190), 7, 26, -80, 12);
    for (int i = 0; i < 3; ++i) {
        // Sheaves stand at w*0.12, 0.38 and 0.64; the middle one sits 0.03*h lower.
        const QPointF base(w * (0.12 + i * 0.26), h * (0.86 + (i % 2) * 0.03));
        QPainterPath sheaf;
        sheaf.moveTo(base.x() - 9, base.y());
        sheaf.lineTo(base.x() - 3, base.y() - 24);
        sheaf.lineTo(base.x() + 3, base.y() - 24);
        sheaf.lineTo(base.x() + 9, base.y());
        sheaf.closeSubpath();
        fill_vertical(p, sheaf, base.y() - 24, base.y(), {{0.0, QColor(0xF8, 0xD8, 0x78)}, {1.0, QColor(0xB8, 0x88, 0x38)}});
        p.setBrush(QColor(0x8A, 0x5A, 0x22));
        // A dark band 9 units up the stook marks its tie.
        p.drawRect(QRectF(base.x() - 4, base.y() - 15, 8, 2));
    }
    for (int i = 0; i < 4; ++i) {
        // Pumpkins stand at w*0.25 to 0.70; the odd ones are lower and bigger (r = 9 instead of
        // 7).
        const QPointF c(w * (0.25 + i * 0.15), h * (0.94 + (i % 2) * 0.03));
        const qreal r = 7 + (i % 2) * 2;
        // The gradient's centre is moved up and left of the pumpkin, so the light falls from
        // there.
        QRadialGradient orange(c + QPointF(-r * 0.3, -r * 0.4), r * 1.4);
        orange.setColorAt(0, QColor(0xFF, 0xB0, 0x4A));
        orange.setColorAt(1, QColor(0xC8, 0x5A, 0x12));
        p.setBrush(orange);
        // The body is wider than tall, 1.2r by 0.85r; a narrower outline ellipse on top of it
        // marks a rib.
        p.drawEllipse(c, r * 1.2, r * 0.85);
        p.setPen(QPen(QColor(0xA8, 0x4A, 0x12), 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r * 0.5, r * 0.85);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x4A, 0x5A, 0x22));
        // The stem rectangle starts 3 units above the body's top and overlaps it by 1.
        p.drawRect(QRectF(c.x() - 1, c.y() - r * 0.85 - 3, 2, 4));
    }
}

} // namespace pictures
