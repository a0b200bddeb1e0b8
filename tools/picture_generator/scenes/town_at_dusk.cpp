/*
 * Paints the riverside town at dusk: a gradient sky with stars, a crescent moon and a cloud, far
 * hills, a church tower, a row of houses, then an embankment and a river. The church and the
 * houses record each lit window they draw in a shared lights list. The river pass turns each entry
 * into a short stack of reflected stripes, so the reflections always match the windows actually
 * drawn. One SeededRandom sets house sizes, which windows are lit and the jitter of the
 * reflections, in call order.
 */
#include "picture_generator/scenes/scenes.h"

#include "picture_generator/painterly.h"

namespace pictures {

using namespace painterly;

namespace {

// This is the lit-window colour, shared by the house windows and the church window.
const QColor WINDOW_LIGHT(0xFF, 0xD2, 0x6A);

// Draws one house inside wall: a roof triangle 0.55 of the wall width tall with 2 px eaves, a body
// shading darker toward its base, a chimney, and a grid of windows. Each lit window rect is
// appended to lights for the caller's river reflections.
void draw_house(QPainter& p, SeededRandom& rng, QRectF wall, const QColor& wall_colour, const QColor& roof_colour,
                QList<QRectF>& lights)
{
    QPainterPath roof;
    roof.moveTo(wall.left() - 2, wall.top());
    roof.lineTo(wall.center().x(), wall.top() - wall.width() * 0.55);
    roof.lineTo(wall.right() + 2, wall.top());
    roof.closeSubpath();
    p.setPen(Qt::NoPen);
    fill_vertical(p, roof, wall.top() - wall.width() * 0.55, wall.top(),
                  {{0.0, roof_colour.lighter(120)}, {1.0, roof_colour}});
    QPainterPath body;
    body.addRect(wall);
    fill_vertical(p, body, wall.top(), wall.bottom(), {{0.0, wall_colour}, {1.0, wall_colour.darker(150)}});
    // Chimney.
    p.setBrush(roof_colour.darker(130));
    p.drawRect(QRectF(wall.right() - wall.width() * 0.3, wall.top() - wall.width() * 0.45, 3, wall.width() * 0.25));

    // Walls wider than 26 px get three window columns and others get two, with one row per whole
    // 14 px of height. For example, a 30x50 wall gets columns centred 5, 15 and 25 px from its
    // left and rows with tops at 5, 19 and 33 px.
    const int columns = wall.width() > 26 ? 3 : 2;
    const int rows = int(wall.height() / 14);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QRectF window(wall.left() + wall.width() * (c + 0.5) / columns - 2.2,
                                wall.top() + 5 + r * 14, 4.4, 6.5);
            // One rng value is used per window whether or not it is lit, so the number of windows
            // shifts every later random value. A window is lit when the value is below 0.7; lit
            // windows get a warm glow and are recorded.
            if (rng.unit() < 0.7) {
                glow(p, window.center(), 9, QColor(0xFF, 0xC0, 0x50, 90));
                p.setBrush(WINDOW_LIGHT);
                lights.append(window);
            } else {
                p.setBrush(QColor(0x2A, 0x2E, 0x4A));
            }
            p.drawRect(window);
        }
    }
}

} // namespace

// A riverside town at dusk: a deep blue sky with the first stars and a thin
// moon, a gold-domed church, and lit windows doubled in the water.
void paint_town_at_dusk(QPainter& p, QSizeF size)
{
    SeededRandom rng(0x70E1);
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal street = h * 0.8;

    vertical_gradient(p, QRectF(0, 0, w, street),
                      {{0.0, QColor(0x0E, 0x14, 0x3C)}, {0.45, QColor(0x27, 0x3C, 0x7A)},
                       {0.72, QColor(0x6A, 0x6A, 0xA0)}, {0.88, QColor(0xE8, 0x9A, 0x7A)},
                       {1.0, QColor(0xFF, 0xC4, 0x7A)}});
    stars(p, rng, QRectF(0, 0, w, h * 0.4), 70, 1.1);
    // A thin crescent: a bright disc with a sky-coloured one over it.
    const QPointF moon(w * 0.7, h * 0.12);
    glow(p, moon, 40, QColor(0xFF, 0xF4, 0xD0, 90));
    // The crescent is a radius-14 disc minus a radius-12.5 disc shifted 6 px right and 4 px up,
    // which leaves a lit sliver on the lower left.
    QPainterPath crescent;
    crescent.addEllipse(moon, 14, 14);
    QPainterPath bite;
    bite.addEllipse(moon + QPointF(6, -4), 12.5, 12.5);
    p.setBrush(QColor(0xFF, 0xF4, 0xD0));
    p.drawPath(crescent.subtracted(bite));
    cloud(p, rng, QPointF(w * 0.3, h * 0.3), w * 0.55, 16, QColor(0xB0, 0x8A, 0xB8, 150),
          QColor(0x3A, 0x3A, 0x70, 130));

    // Far hills, then the town: church in the middle, houses around it.
    QPainterPath hills = ridge(rng, -10, w + 10, h * 0.6, 30, street, 5, 0.55);
    fill_vertical(p, hills, h * 0.5, street, {{0.0, QColor(0x3A, 0x3A, 0x6A)}, {1.0, QColor(0x2A, 0x2A, 0x50)}});

    QList<QRectF> lights;
    const qreal church_x = w * 0.45;
    // Buildings stand on church_base, which is the top edge of the embankment rect drawn later
    // from street-2.
    const qreal church_base = street - 2;
    {
        // The bell tower with an onion dome and a cross.
        const QRectF tower(church_x - 9, church_base - 110, 18, 110);
        QPainterPath tower_path;
        tower_path.addRect(tower);
        fill_vertical(p, tower_path, tower.top(), tower.bottom(),
                      {{0.0, QColor(0xF0, 0xE0, 0xD0)}, {1.0, QColor(0x9A, 0x8A, 0xA8)}});
        QPainterPath dome;
        dome.moveTo(church_x - 10, tower.top());
        // The dome is two mirrored cubics running from the tower's top corners to a point 26 px
        // above the tower, where the cross begins.
        dome.cubicTo(church_x - 16, tower.top() - 10, church_x - 4, tower.top() - 16, church_x, tower.top() - 26);
        dome.cubicTo(church_x + 4, tower.top() - 16, church_x + 16, tower.top() - 10, church_x + 10, tower.top());
        dome.closeSubpath();
        QRadialGradient gold(QPointF(church_x - 4, tower.top() - 12), 14);
        gold.setColorAt(0, QColor(0xFF, 0xEA, 0x90));
        gold.setColorAt(1, QColor(0xB0, 0x78, 0x20));
        p.setBrush(gold);
        p.drawPath(dome);
        p.setPen(QPen(QColor(0xE8, 0xC0, 0x60), 1.0));
        p.drawLine(QPointF(church_x, tower.top() - 26), QPointF(church_x, tower.top() - 36));
        p.drawLine(QPointF(church_x - 3.5, tower.top() - 32), QPointF(church_x + 3.5, tower.top() - 32));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x4A, 0x3A, 0x5A));
        QPainterPath arch;
        arch.addRoundedRect(QRectF(church_x - 3.5, tower.top() + 10, 7, 14), 3.5, 3.5);
        p.drawPath(arch);
        p.setBrush(WINDOW_LIGHT);
        p.drawRoundedRect(QRectF(church_x - 3, tower.top() + 40, 6, 10), 3, 3);
        // The church window is recorded here by hand because it is drawn outside draw_house.
        lights.append(QRectF(church_x - 3, tower.top() + 40, 6, 10));
    }
    const QColor walls[] = {QColor(0xD8, 0x9A, 0x7A), QColor(0xC0, 0xA8, 0x8A), QColor(0x9A, 0x8A, 0xB0),
                            QColor(0xE0, 0xB8, 0x8A), QColor(0xA8, 0x7A, 0x8A)};
    const QColor roofs[] = {QColor(0x7A, 0x2A, 0x32), QColor(0x4A, 0x3A, 0x5A), QColor(0x8A, 0x4A, 0x2A)};
    qreal x = -6;
    int i = 0;
    // Houses are laid left to right from x=-6 with 1 px gaps, each 22 to 34 px wide and 30 to 64
    // px tall. A house whose span would overlap church_x±12 is skipped, but x still advances,
    // leaving room for the tower. Its width and height have still been taken from rng.
    while (x < w) {
        const qreal width = 22 + rng.between(0, 12);
        const qreal height = 30 + rng.between(0, 34);
        if (!(x + width > church_x - 12 && x < church_x + 12)) {
            draw_house(p, rng, QRectF(x, church_base - height, width, height), walls[i % 5], roofs[i % 3], lights);
            // i counts only the houses drawn, so wall colours cycle by 5 and roof colours by 3,
            // and the pairings repeat every 15 houses.
            ++i;
        }
        x += width + 1;
    }

    // The embankment and the river.
    p.setBrush(QColor(0x3A, 0x30, 0x40));
    p.drawRect(QRectF(0, street - 2, w, 6));
    vertical_gradient(p, QRectF(0, street + 4, w, h - street - 4),
                      {{0.0, QColor(0x5A, 0x4A, 0x78)}, {1.0, QColor(0x14, 0x1A, 0x3A)}});
    p.setPen(Qt::NoPen);
    for (const QRectF& light : lights) {
        // Each reflection sits below the embankment at 0.6 of the light's height above
        // church_base, so a window centred 40 px up reflects at street+28. Four 1.6 px stripes, 3
        // px apart, fade from alpha 150 to 60, and each is jittered up to 1.5 px sideways.
        const qreal depth = street + 4 + (church_base - light.center().y()) * 0.6;
        for (int k = 0; k < 4; ++k) {
            p.setBrush(QColor(0xFF, 0xC8, 0x60, 150 - k * 30));
            p.drawRect(QRectF(light.left() + rng.between(-1.5, 1.5), depth + k * 3, light.width(), 1.6));
        }
    }
    shimmer(p, rng, QRectF(0, street + 6, w, h - street - 10), w * 0.7, 30, QColor(0xFF, 0xF0, 0xC0, 120), 40);
}

} // namespace pictures
