#pragma once

#include "picture_generator/card_deck.h"

#include <QList>
#include <QPainter>
#include <QPointF>

namespace pictures {

struct Pip {
    QPointF centre;
    bool upsideDown;
};

// Where the pips of a six to ten go: two columns of three or four with the
// rest in the middle column, as printed decks have them.
QList<Pip> pipLayout(Rank rank, QSizeF cardSize);

void drawPips(QPainter &painter, QSizeF size, Suit suit, Rank rank);

} // namespace pictures
