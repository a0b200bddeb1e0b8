#include "picture_generator/ace_emblem.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace pictures {
namespace {

const QColor GOLD(0xD9, 0xA4, 0x1E);
const QColor GOLD_DARK(0x8C, 0x62, 0x0C);
const QColor GOLD_LIGHT(0xF7, 0xDC, 0x7C);

QPointF polar(qreal radius, qreal degrees)
{
    const qreal a = qDegreesToRadians(degrees);
    return {radius * qSin(a), -radius * qCos(a)};
}

void draw_rosette(QPainter& p, qreal outer, qreal inner, int petals)
{
    QPainterPath rosette;
    const qreal step = 360.0 / petals;
    rosette.moveTo(polar(inner, -step / 2));
    for (int i = 0; i < petals; ++i) {
        const qreal a = i * step;
        rosette.cubicTo(polar(outer * 0.95, a - step * 0.45), polar(outer * 1.04, a - step * 0.15),
                        polar(outer, a));
        rosette.cubicTo(polar(outer * 1.04, a + step * 0.15), polar(outer * 0.95, a + step * 0.45),
                        polar(inner, a + step / 2));
    }
    rosette.closeSubpath();
    QRadialGradient gold(QPointF(0, 0), outer);
    gold.setColorAt(0.55, GOLD_LIGHT);
    gold.setColorAt(1.0, GOLD);
    p.setPen(QPen(GOLD_DARK, 0.6));
    p.setBrush(gold);
    p.drawPath(rosette);

    // A vein down each petal.
    p.setPen(QPen(GOLD_DARK, 0.4));
    for (int i = 0; i < petals; ++i)
        p.drawLine(polar(inner + 1.5, i * step), polar(outer - 2.0, i * step));
}

// A small leaf-and-berry sprig, pointing outwards at `degrees`.
void draw_sprig(QPainter& p, qreal radius, qreal degrees, const QColor& berry)
{
    p.save();
    p.rotate(degrees);
    p.translate(0, -radius);
    QPainterPath leaf;
    leaf.moveTo(0, 2.5);
    leaf.cubicTo(-3.2, 0, -2.4, -4, 0, -6);
    leaf.cubicTo(2.4, -4, 3.2, 0, 0, 2.5);
    leaf.closeSubpath();
    p.setPen(QPen(GOLD_DARK, 0.45));
    p.setBrush(GOLD);
    p.drawPath(leaf);
    p.setPen(Qt::NoPen);
    p.setBrush(berry);
    p.drawEllipse(QPointF(0, -7.6), 1.3, 1.3);
    p.restore();
}

} // namespace

void draw_ace_emblem(QPainter& painter, QSizeF size, Suit suit)
{
    const QColor colour = suit_color(suit);
    painter.save();
    painter.translate(size.width() / 2.0, size.height() / 2.0);

    // Outer ring of sprigs, a fine double circle, then the rosette.
    for (int i = 0; i < 12; ++i)
        draw_sprig(painter, 33.5, i * 30.0 + 15.0, colour);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, 0.8));
    painter.drawEllipse(QPointF(0, 0), 31.5, 31.5);
    painter.setPen(QPen(GOLD_DARK, 0.5));
    painter.drawEllipse(QPointF(0, 0), 30.0, 30.0);
    draw_rosette(painter, 29.0, 16.0, 16);

    // A cream disc behind the symbol.
    QRadialGradient disc(QPointF(-4, -5), 24);
    disc.setColorAt(0, QColor(0xFF, 0xFE, 0xF8));
    disc.setColorAt(1, QColor(0xF1, 0xE6, 0xC8));
    painter.setPen(QPen(GOLD_DARK, 0.6));
    painter.setBrush(disc);
    painter.drawEllipse(QPointF(0, 0), 22.5, 22.5);

    // The symbol, with a gold edge and an engraved highlight line inside.
    // One outline for the union of the symbol's parts, so the edge and the
    // highlight do not trace where the leaves and stem overlap.
    const QPainterPath symbol = suit_outline(suit).simplified();
    const qreal scale = 37.0 / 100.0;
    painter.save();
    painter.scale(scale, scale);
    QLinearGradient body(QPointF(-40, -50), QPointF(40, 50));
    body.setColorAt(0, colour.lighter(135));
    body.setColorAt(0.5, colour);
    body.setColorAt(1, colour.darker(140));
    painter.setPen(QPen(GOLD, 1.0 / scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(body);
    painter.drawPath(symbol);
    painter.scale(0.78, 0.78);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 150), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(symbol);
    painter.restore();

    // Four small symbols on the diagonals of the rosette's frame.
    for (int i = 0; i < 4; ++i)
        draw_suit(painter, suit, polar(40.5, 45.0 + i * 90.0), 7.0, i == 1 || i == 2);
    painter.restore();
}

} // namespace pictures
