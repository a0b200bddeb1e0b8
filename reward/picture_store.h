#pragma once

#include <QPixmap>
#include <QSizeF>

#include <array>

// The eleven reward pictures, by index 0..10. A picture is decoded the first
// time it is asked for and kept while the store is loaded: start-up shows
// only the first, and the others come one deal at a time.
class PictureStore
{
public:
    static constexpr int LAST_PICTURE = 10;
    // Each picture's natural size in twips, by index: what the window sizes
    // itself by, known without opening a file.
    static constexpr std::array<QSizeF, LAST_PICTURE + 1> SIZES = {{
        {3090, 6300}, {4245, 6300}, {3615, 6300}, {3600, 6300}, {4395, 6195}, {3705, 6300},
        {3090, 6300}, {3870, 6300}, {5430, 6150}, {3930, 6300}, {3585, 6300},
    }};

    QPixmap girl(int index);

private:
    std::array<QPixmap, LAST_PICTURE + 1> girls_;
};
