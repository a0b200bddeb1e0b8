#include "picture_generator/pip_layout.h"

namespace pictures {
namespace {

constexpr qreal SIDE_COLUMN_OFFSET = 20.0; // from the middle column
constexpr qreal FIRST_ROW = 23.0;          // from the top edge
constexpr qreal PIP_HEIGHT = 17.0;

} // namespace

QList<Pip> pipLayout(Rank rank, QSizeF cardSize)
{
    const qreal mid = cardSize.width() / 2.0;
    const qreal left = mid - SIDE_COLUMN_OFFSET;
    const qreal right = mid + SIDE_COLUMN_OFFSET;
    const qreal top = FIRST_ROW;
    const qreal bottom = cardSize.height() - FIRST_ROW;
    const qreal middle = cardSize.height() / 2.0;

    QList<qreal> sideRows;
    QList<qreal> centreRows;
    const auto between = [](qreal a, qreal b) { return (a + b) / 2.0; };
    switch (rank) {
    case Rank::Six:
    case Rank::Seven:
    case Rank::Eight:
        sideRows = {top, middle, bottom};
        if (rank != Rank::Six)
            centreRows.append(between(top, middle));
        if (rank == Rank::Eight)
            centreRows.append(between(middle, bottom));
        break;
    case Rank::Nine:
    case Rank::Ten: {
        const qreal step = (bottom - top) / 3.0;
        sideRows = {top, top + step, bottom - step, bottom};
        if (rank == Rank::Nine) {
            centreRows = {middle};
        } else {
            centreRows = {between(top, top + step), between(bottom - step, bottom)};
        }
        break;
    }
    default:
        break;
    }

    QList<Pip> pips;
    // Pips below the middle are printed upside down; the middle one is not.
    const auto add = [&](qreal x, qreal y) { pips.append({QPointF(x, y), y > middle + 0.5}); };
    for (qreal y : sideRows) {
        add(left, y);
        add(right, y);
    }
    for (qreal y : centreRows)
        add(mid, y);
    return pips;
}

void drawPips(QPainter &painter, QSizeF size, Suit suit, Rank rank)
{
    for (const Pip &pip : pipLayout(rank, size))
        drawSuit(painter, suit, pip.centre, PIP_HEIGHT, pip.upsideDown);
}

} // namespace pictures
