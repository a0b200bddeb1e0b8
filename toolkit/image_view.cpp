#include "toolkit/image_view.h"

#include <QPainter>

ImageView::ImageView(QWidget* parent)
    : QWidget(parent)
{
}

void ImageView::set_picture(const QPixmap& picture)
{
    picture_ = picture;
    // The natural size is the picture's pixel count, whatever density its file states.
    resize(picture.width(), picture.height());
    update();
}

void ImageView::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(QRect(QPoint(0, 0), picture_.size()), picture_);
}
