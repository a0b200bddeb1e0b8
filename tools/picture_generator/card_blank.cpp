#include "picture_generator/card_blank.h"

#include <QLinearGradient>

namespace pictures {

void draw_card_blank(QPainter& painter, QSizeF size)
{
    const QRectF card(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    constexpr qreal radius = 5.5;

    // A faint sheen, as on coated card stock under a lamp.
    QLinearGradient paper(card.topLeft(), card.bottomRight());
    paper.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFD));
    paper.setColorAt(1.0, QColor(0xF6, 0xF4, 0xEE));
    painter.setPen(QPen(QColor(0x6E, 0x6E, 0x6A), 0.9));
    painter.setBrush(paper);
    painter.drawRoundedRect(card, radius, radius);
}

} // namespace pictures
