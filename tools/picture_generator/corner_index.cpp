/*
 * Draws a card's corner index, the rank in bold outline type above a small suit symbol in a fixed
 * column, once in the top-left corner and once turned half round into the bottom-right.
 */
#include "picture_generator/corner_index.h"

#include "picture_generator/font_files.h"

#include <QTransform>

namespace pictures {
namespace {

constexpr qreal COLUMN_CENTRE = 10.0;
constexpr qreal MAX_TEXT_WIDTH = 14.0;
constexpr qreal BASELINE = 17.0;
constexpr qreal SUIT_CENTRE = 26.5;
constexpr qreal SUIT_HEIGHT = 10.0;

void draw_index(QPainter& painter, Suit suit, Rank rank)
{
    // "10" is set condensed and, if still too wide, narrowed further so the
    // index column is the same width for every rank.
    const Typeface face = rank == Rank::Ten ? Typeface::SansCondensedBold : Typeface::SansBold;
    QPainterPath text = text_outline(face, 16.5, index_text(rank));
    const QRectF box = text.boundingRect();
    // For example, an outline 16 units wide is squeezed by 14 / 16 = 0.875; narrower text keeps
    // its width.
    const qreal squeeze = box.width() > MAX_TEXT_WIDTH ? MAX_TEXT_WIDTH / box.width() : 1.0;
    QTransform place;
    // Translating by the squeezed centre before scaling puts the text's centre on x = 10 whatever
    // its width, with its baseline at y = 17.
    place.translate(COLUMN_CENTRE - box.center().x() * squeeze, BASELINE);
    place.scale(squeeze, 1.0);
    text = place.map(text);

    painter.setPen(Qt::NoPen);
    painter.setBrush(suit_color(suit));
    painter.drawPath(text);
    draw_suit(painter, suit, QPointF(COLUMN_CENTRE, SUIT_CENTRE), SUIT_HEIGHT);
}

} // namespace

void draw_corner_indices(QPainter& painter, QSizeF size, Suit suit, Rank rank)
{
    draw_index(painter, suit, rank);
    painter.save();
    // Turning by 180° about (width, height) maps a point (x, y) to (width − x, height − y), so the
    // same drawing lands upside down in the opposite corner.
    painter.translate(size.width(), size.height());
    painter.rotate(180);
    draw_index(painter, suit, rank);
    painter.restore();
}

} // namespace pictures
