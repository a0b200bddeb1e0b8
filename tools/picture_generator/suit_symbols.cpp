/*
 * Builds the four suit symbols as vector paths in a 100-unit box centred on the origin, with y
 * pointing down, and paints them. suit_outline picks one builder and sets its fill rule. draw_suit
 * scales that path to a pixel height around a centre point and fills it with the suit's colour or
 * a given one.
 */
#include "picture_generator/suit_symbols.h"

namespace pictures {
namespace {

// Starts at the bottom point (0, 48), climbs the left lobe, dips to the notch at (0, -28) and
// mirrors down the right side.
QPainterPath heart()
{
    QPainterPath p;
    p.moveTo(0, 48);
    p.cubicTo(-12, 30, -50, 10, -50, -18);
    p.cubicTo(-50, -38, -37, -48, -24, -48);
    p.cubicTo(-11, -48, -3, -39, 0, -28);
    p.cubicTo(3, -39, 11, -48, 24, -48);
    p.cubicTo(37, -48, 50, -38, 50, -18);
    p.cubicTo(50, 10, 12, 30, 0, 48);
    p.closeSubpath();
    return p;
}

QPainterPath diamond()
{
    QPainterPath p;
    p.moveTo(0, -50);
    p.cubicTo(9, -31, 22, -15, 38, 0);
    p.cubicTo(22, 15, 9, 31, 0, 50);
    p.cubicTo(-9, 31, -22, 15, -38, 0);
    p.cubicTo(-22, -15, -9, -31, 0, -50);
    p.closeSubpath();
    return p;
}

// The flared stem that spades and clubs stand on.
void add_stem(QPainterPath& p, qreal top)
{
    // The neck is 8 units wide at `top` and flares to 38 units at the box bottom, y = 50. Each
    // caller passes a `top` that lies inside the body already drawn.
    p.moveTo(-4, top);
    p.cubicTo(-4, 30, -9, 42, -19, 50);
    p.lineTo(19, 50);
    p.cubicTo(9, 42, 4, 30, 4, top);
    p.closeSubpath();
}

QPainterPath spade()
{
    QPainterPath p;
    p.moveTo(0, -50);
    p.cubicTo(-14, -28, -48, -12, -48, 12);
    p.cubicTo(-48, 30, -35, 38, -23, 38);
    p.cubicTo(-13, 38, -6, 32, -3, 26);
    p.lineTo(3, 26);
    p.cubicTo(6, 32, 13, 38, 23, 38);
    p.cubicTo(35, 38, 48, 30, 48, 12);
    p.cubicTo(48, -12, 14, -28, 0, -50);
    p.closeSubpath();
    add_stem(p, 14);
    return p;
}

QPainterPath club()
{
    QPainterPath p;
    const qreal r = 22;
    p.addEllipse(QPointF(0, -27), r, r);
    p.addEllipse(QPointF(-25, 10), r, r);
    p.addEllipse(QPointF(25, 10), r, r);
    p.addEllipse(QPointF(0, 2), 12, 12); // fills the gap between the three leaves
    add_stem(p, 8);
    return p;
}

} // namespace

QColor suit_color(Suit suit)
{
    // Red for diamonds and hearts, near-black for spades and clubs.
    return suit == Suit::Diamonds || suit == Suit::Hearts ? QColor(0xC4, 0x12, 0x1F)
                                                           : QColor(0x16, 0x16, 0x1A);
}

QPainterPath suit_outline(Suit suit)
{
    QPainterPath p;
    switch (suit) {
    case Suit::Spades: p = spade(); break;
    case Suit::Clubs: p = club(); break;
    case Suit::Diamonds: p = diamond(); break;
    case Suit::Hearts: p = heart(); break;
    }
    // This replaces QPainterPath's default odd-even rule, under which an area covered by two
    // overlapping subpaths, such as where the club's circles meet, would be left empty.
    p.setFillRule(Qt::WindingFill);
    return p;
}

void draw_suit(QPainter& painter, Suit suit, QPointF centre, qreal height, bool upside_down,
               const QColor& color)
{
    painter.save();
    painter.translate(centre);
    // One outline unit becomes height / 100 pixels; height 20 draws the heart 19.2 px tall.
    // Rotating after translate and scale turns the symbol about its own centre.
    painter.scale(height / 100.0, height / 100.0);
    if (upside_down)
        painter.rotate(180);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color.isValid() ? color : suit_color(suit));
    painter.drawPath(suit_outline(suit));
    painter.restore();
}

} // namespace pictures
