#include "toolkit/image_view_accessible.h"

#include "toolkit/image_view.h"

namespace {

QAccessibleInterface* image_view_interface(const QString& class_name, QObject* object)
{
    if (class_name != QLatin1String("ImageView"))
        return nullptr;
    auto* view = qobject_cast<ImageView*>(object);
    return view ? new ImageViewAccessible(view) : nullptr;
}

} // namespace

ImageViewAccessible::ImageViewAccessible(ImageView* view)
    : QAccessibleWidget(view, QAccessible::Graphic)
{
}

const ImageView& ImageViewAccessible::view() const
{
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

void install_image_view_accessibility()
{
    // Qt asks its factories only when a screen reader or a test looks: until
    // then this costs nothing.
    static const bool installed = [] {
        QAccessible::installFactory(&image_view_interface);
        return true;
    }();
    Q_UNUSED(installed);
}
