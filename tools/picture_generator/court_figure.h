#pragma once

#include "picture_generator/card_deck.h"

#include <QPainter>

namespace pictures {

// A double-headed court card: a framed bust of the jack, queen or king in
// the top half and the same bust turned round in the bottom half, so the
// face reads the same either way up and the head sits in the part of the
// card the game shows.
void draw_court_figure(QPainter& painter, QSizeF size, Suit suit, Rank rank);

} // namespace pictures
