#pragma once

#include "reward_picture_sizes.h"
#include "toolkit/twips.h"

#include <QPixmap>
#include <QSizeF>

#include <array>

// The eleven reward pictures, by index 0..10. A picture is decoded the first
// time it is asked for and kept while the store is loaded: start-up shows
// only the first, and the others come one deal at a time.
class PictureStore
{
public:
    static constexpr int LAST_PICTURE = int(REWARD_PICTURE_PIXELS.size()) - 1;
    // Each picture's natural size in twips, by index: what the window sizes
    // itself by, known without opening a file.
    static constexpr std::array<QSizeF, LAST_PICTURE + 1> SIZES = [] {
        std::array<QSizeF, LAST_PICTURE + 1> sizes;
        for (std::size_t i = 0; i < sizes.size(); ++i)
            sizes[i] = QSizeF(REWARD_PICTURE_PIXELS[i]) * TWIPS_PER_PIXEL;
        return sizes;
    }();

    QPixmap girl(int index);

private:
    std::array<QPixmap, LAST_PICTURE + 1> girls_;
};
