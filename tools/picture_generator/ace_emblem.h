#pragma once

#include "picture_generator/suit_symbols.h"

#include <QPainter>

namespace pictures {

// The ace's centrepiece: a large suit symbol on a gold rosette inside a
// ring of small ornaments.
void draw_ace_emblem(QPainter& painter, QSizeF size, Suit suit);

} // namespace pictures
