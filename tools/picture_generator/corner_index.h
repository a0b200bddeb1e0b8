#pragma once

#include "picture_generator/card_deck.h"

#include <QPainter>

namespace pictures {

// The rank and suit in the top-left corner and, turned round, in the
// bottom-right one.
void draw_corner_indices(QPainter& painter, QSizeF size, Suit suit, Rank rank);

} // namespace pictures
