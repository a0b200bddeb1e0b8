#pragma once

#include <QPainterPath>
#include <QString>

namespace pictures {

enum class Typeface { SansBold, SansCondensedBold, SerifBold };

// Registers the exact DejaVu files the pictures use, so the result does not
// depend on which fonts the machine has or how fontconfig picks them.
// Throws if a file is missing.
void load_font_files();

// The outline of `text` set in `typeface` with the given em size, with the
// start of its baseline at the origin. Text is filled as a path like every
// other shape, so glyph caches and hinting play no part.
QPainterPath text_outline(Typeface typeface, qreal pixel_size, const QString& text);

} // namespace pictures
