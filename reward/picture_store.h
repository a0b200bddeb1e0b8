#pragma once

#include <QPixmap>

#include <array>

// The eleven reward pictures, by index 0..10. A picture is decoded the first
// time it is asked for and kept while the store is loaded: start-up shows
// only the first, and the others come one deal at a time.
class PictureStore
{
public:
    static constexpr int LAST_PICTURE = 10;

    QPixmap girl(int index);

private:
    std::array<QPixmap, LAST_PICTURE + 1> girls_;
};
