/*
 * Each text query a screen reader makes goes to the image view, which decides from its own state
 * what may be spoken.
 */
#include "toolkit/image_view_accessible.h"

#include "toolkit/image_view.h"

ImageViewAccessible::ImageViewAccessible(ImageView* view)
    : QAccessibleWidget(view, QAccessible::Graphic)
{
}

const ImageView& ImageViewAccessible::view() const
{
    // The constructor takes only an ImageView, which makes this downcast hold.
    return *static_cast<const ImageView*>(widget());
}

QString ImageViewAccessible::text(QAccessible::Text type) const
{
    switch (type) {
    case QAccessible::Name:
        return view().spoken_name();
    case QAccessible::Description:
        return view().spoken_description();
    default:
        return {};
    }
}
