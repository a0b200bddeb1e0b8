/*
 * Paints the whole button by hand in layers: the face colour filled over its rect, a bevel raised
 * or sunk with the pressed state, the caption inset within the bevel, and the style's focus frame
 * on top when it has focus.
 */
#include "toolkit/graphical_button.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

GraphicalButton::GraphicalButton(const QString& caption, QColor face, QWidget* parent)
    : QPushButton(caption, parent)
    , face_(face)
{
}

void GraphicalButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect face_rect = rect();
    painter.fillRect(face_rect, face_);
    // No fill brush is given, so the face filled just before shows through inside the bevel.
    qDrawWinButton(&painter, face_rect, palette(), isDown(), nullptr);

    // A pressed button's caption moves with its face, as on a standard button.
    QRect caption_rect = face_rect.adjusted(3, 3, -3, -3);
    if (isDown())
        caption_rect.translate(1, 1);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(caption_rect, Qt::AlignCenter | Qt::TextShowMnemonic, text());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Four pixels in, one inside the caption's three-pixel inset, so the frame falls within
        // the bevel.
        focus.rect = face_rect.adjusted(4, 4, -4, -4);
        focus.backgroundColor = face_;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
