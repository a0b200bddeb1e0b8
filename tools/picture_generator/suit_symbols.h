#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>

namespace pictures {

enum class Suit { Spades, Clubs, Diamonds, Hearts };

QColor suit_color(Suit suit);

// The symbol as our own vector outline, centred on the origin in a box
// 100 units high, so it is crisp at any size.
QPainterPath suit_outline(Suit suit);

// Fills the symbol `height` pixels high centred on `centre`; upside down
// for the lower half of a card, as printed decks do.
void draw_suit(QPainter& painter, Suit suit, QPointF centre, qreal height, bool upside_down = false,
               const QColor& color = QColor());

} // namespace pictures
