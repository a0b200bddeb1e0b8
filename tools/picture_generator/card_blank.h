#pragma once

#include <QColor>
#include <QPainter>
#include <QSizeF>

namespace pictures {

// The green of the table the cards lie on; it shows in the rounded corners.
inline QColor tableColor() { return QColor(0x1F, 0x5E, 0x3A); }

// The white card with a thin border and rounded corners filling the picture.
void drawCardBlank(QPainter &painter, QSizeF size);

} // namespace pictures
