#pragma once

#include <QColor>
#include <QPainter>
#include <QSizeF>

namespace pictures {

// The cards lie on the main window's own light grey, which shows in the
// rounded corners.
inline QColor table_color() { return QColor(0xEF, 0xEF, 0xEF); }

// The white card with a thin border and rounded corners filling the picture.
void draw_card_blank(QPainter& painter, QSizeF size);

} // namespace pictures
