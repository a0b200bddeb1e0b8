#pragma once

#include "picture_generator/card_deck.h"

#include <QList>
#include <QPainter>
#include <QPointF>

namespace pictures {

struct Pip {
    QPointF centre;
    bool upside_down;
};

// Where the pips of a six to ten go: two columns of three or four with the
// rest in the middle column, as printed decks have them.
QList<Pip> pip_layout(Rank rank, QSizeF card_size);

void draw_pips(QPainter& painter, QSizeF size, Suit suit, Rank rank);

} // namespace pictures
