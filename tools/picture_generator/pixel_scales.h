#pragma once

#include <QString>

namespace pictures {

// Every JPEG is drawn once for ordinary screens and once at twice the
// resolution for HiDPI ones, where Qt looks for the "@2x" name beside the
// plain one. The density doubles with the pixels, so a viewer that honours
// it shows both at the same physical size.
struct PixelScale {
    int scale;
    const char* suffix;
};

constexpr PixelScale PIXEL_SCALES[] = {{1, ""}, {2, "@2x"}};

inline QString jpeg_name(const QString& stem, const PixelScale& scale)
{
    return stem + QLatin1String(scale.suffix) + QStringLiteral(".jpg");
}

} // namespace pictures
