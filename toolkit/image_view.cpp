#include "toolkit/image_view.h"

#include "toolkit/accessible_factory.h"
#include "toolkit/atspi_visibility.h"
#include "toolkit/image_view_accessible.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>

ImageView::ImageView(QWidget* parent)
    : QWidget(parent)
{
    install_accessible<ImageView, ImageViewAccessible>();
}

void ImageView::set_picture(const QPixmap& picture, const QString& subject)
{
    picture_ = picture;
    subject_ = subject;
    // The natural size is the picture's pixel count, whatever density its file
    // states, in logical pixels: a picture drawn for a HiDPI screen at twice the
    // size counts as its 1x self.
    resize(picture.deviceIndependentSize().toSize());
    update();
    report_changes_later();
}

bool ImageView::seen() const
{
    return isVisible() && !picture_.isNull();
}

QString ImageView::spoken_name() const
{
    if (!seen())
        return {};
    return subject_.isEmpty() ? accessibleName() : subject_;
}

QString ImageView::spoken_description() const
{
    return seen() ? accessibleDescription() : QString();
}

bool ImageView::event(QEvent* event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
        report_visibility(*this, event->type() == QEvent::Show);
        report_changes_later();
    }
    return QWidget::event(event);
}

void ImageView::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    // At its own size: a picture whose device pixel ratio is the screen's
    // lands pixel for pixel on the device pixels. On a screen between the
    // two (150 %) the 2x picture is scaled down, smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QPoint(0, 0), picture_);
}

void ImageView::report_changes_later()
{
    // A click may put a picture into a view and hide it a moment later: screen
    // readers hear only what stands when the click is over, as the screen does.
    if (report_pending_)
        return;
    report_pending_ = true;
    QMetaObject::invokeMethod(this, &ImageView::report_changes, Qt::QueuedConnection);
}

void ImageView::report_changes()
{
    report_pending_ = false;
    const QString name = spoken_name();
    const QString description = spoken_description();
    if (name == reported_name_ && description == reported_description_)
        return;
    if (name != reported_name_) {
        reported_name_ = name;
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
    if (description != reported_description_) {
        reported_description_ = description;
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
    emit spoken_changed();
}
