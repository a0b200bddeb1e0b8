#pragma once

#include <QImage>
#include <QString>

namespace pictures {

// Writes `image` as a baseline JFIF 1.01 file with YCbCr 4:2:0 sampling, the
// given density in dots per inch, and no other application or comment
// segments. Throws if that cannot be done exactly.
void write_jfif(const QImage& image, int dots_per_inch, const QString& path);

} // namespace pictures
