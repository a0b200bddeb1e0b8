#include "picture_generator/corner_index.h"

#include "picture_generator/font_files.h"

#include <QTransform>

namespace pictures {
namespace {

constexpr qreal kColumnCentre = 10.0;
constexpr qreal kMaxTextWidth = 14.0;
constexpr qreal kBaseline = 17.0;
constexpr qreal kSuitCentre = 26.5;
constexpr qreal kSuitHeight = 10.0;

void drawIndex(QPainter &painter, Suit suit, Rank rank)
{
    // "10" is set condensed and, if still too wide, narrowed further so the
    // index column is the same width for every rank.
    const Typeface face = rank == Rank::Ten ? Typeface::SansCondensedBold : Typeface::SansBold;
    QPainterPath text = textOutline(face, 16.5, indexText(rank));
    const QRectF box = text.boundingRect();
    const qreal squeeze = box.width() > kMaxTextWidth ? kMaxTextWidth / box.width() : 1.0;
    QTransform place;
    place.translate(kColumnCentre - box.center().x() * squeeze, kBaseline);
    place.scale(squeeze, 1.0);
    text = place.map(text);

    painter.setPen(Qt::NoPen);
    painter.setBrush(suitColor(suit));
    painter.drawPath(text);
    drawSuit(painter, suit, QPointF(kColumnCentre, kSuitCentre), kSuitHeight);
}

} // namespace

void drawCornerIndices(QPainter &painter, QSizeF size, Suit suit, Rank rank)
{
    drawIndex(painter, suit, rank);
    painter.save();
    painter.translate(size.width(), size.height());
    painter.rotate(180);
    drawIndex(painter, suit, rank);
    painter.restore();
}

} // namespace pictures
