#pragma once

#include <QPixmap>

#include <array>

// The eleven reward pictures, by index 0..10, decoded when the store is made.
class PictureStore
{
public:
    static constexpr int LAST_PICTURE = 10;

    PictureStore();
    const QPixmap& girl(int index) const;

private:
    std::array<QPixmap, LAST_PICTURE + 1> girls_;
};
