#pragma once

#include <QAccessibleWidget>

class ImageView;

// What screen readers learn of an image view: a graphic whose name and
// description are the view's spoken ones, and nothing else (no tool tip, no
// help), so a picture the user cannot see is never told.
class ImageViewAccessible final : public QAccessibleWidget
{
public:
    explicit ImageViewAccessible(ImageView* view);

    QString text(QAccessible::Text type) const override;

private:
    const ImageView& view() const;
};
