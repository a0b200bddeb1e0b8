/*
 * Places the pips of a six to ten on a card of the given size. pip_layout picks row heights for
 * two side columns and a middle column, then marks pips below the middle as upside down. draw_pips
 * draws each pip with draw_suit at a fixed pip height.
 */
#include "picture_generator/pip_layout.h"

namespace pictures {
namespace {

constexpr qreal SIDE_COLUMN_OFFSET = 20.0; // from the middle column
constexpr qreal FIRST_ROW = 23.0;          // from the top edge
constexpr qreal PIP_HEIGHT = 17.0;

} // namespace

QList<Pip> pip_layout(Rank rank, QSizeF card_size)
{
    const qreal mid = card_size.width() / 2.0;
    const qreal left = mid - SIDE_COLUMN_OFFSET;
    const qreal right = mid + SIDE_COLUMN_OFFSET;
    const qreal top = FIRST_ROW;
    const qreal bottom = card_size.height() - FIRST_ROW;
    const qreal middle = card_size.height() / 2.0;

    QList<qreal> side_rows;
    QList<qreal> centre_rows;
    const auto between = [](qreal a, qreal b) { return (a + b) / 2.0; };
    // Ranks other than six to ten leave both row lists empty, so the list is empty and draw_pips
    // draws nothing.
    switch (rank) {
    case Rank::Six:
    case Rank::Seven:
    case Rank::Eight:
        side_rows = {top, middle, bottom};
        if (rank != Rank::Six)
            centre_rows.append(between(top, middle));
        if (rank == Rank::Eight)
            centre_rows.append(between(middle, bottom));
        break;
    case Rank::Nine:
    case Rank::Ten: {
        // On a 100×150 card, top is 23, bottom 127 and step 34.67, so the side rows fall at 23,
        // 57.67, 92.33 and 127, and a nine's centre pip falls at 75.
        const qreal step = (bottom - top) / 3.0;
        side_rows = {top, top + step, bottom - step, bottom};
        if (rank == Rank::Nine) {
            centre_rows = {middle};
        } else {
            centre_rows = {between(top, top + step), between(bottom - step, bottom)};
        }
        break;
    }
    default:
        break;
    }

    QList<Pip> pips;
    // Pips below the middle are printed upside down; the middle one is not.
    const auto add = [&](qreal x, qreal y) { pips.append({QPointF(x, y), y > middle + 0.5}); };
    for (qreal y : side_rows) {
        add(left, y);
        add(right, y);
    }
    for (qreal y : centre_rows)
        add(mid, y);
    return pips;
}

void draw_pips(QPainter& painter, QSizeF size, Suit suit, Rank rank)
{
    for (const Pip& pip : pip_layout(rank, size))
        draw_suit(painter, suit, pip.centre, PIP_HEIGHT, pip.upside_down);
}

} // namespace pictures
