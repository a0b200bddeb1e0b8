#pragma once

#include <QColor>
#include <QPainter>
#include <QString>

// The program's icon, a yellow smiling face on a round disc. It is described
// once, in a 32 x 32 box, and every icon file is drawn from that one
// description, the SVG included, so the sizes cannot drift apart.
namespace pictures::smiley {

constexpr int BOX = 32;

inline const QColor YELLOW{0xFF, 0xD4, 0x1C};
inline const QColor LIGHT_YELLOW{0xFF, 0xEE, 0x8A};
inline const QColor BLACK{0x14, 0x12, 0x10};
inline const QColor RED{0xDC, 0x1E, 0x26};
inline const QColor PINK{0xF8, 0x6E, 0x7C};

// Paints the face in box coordinates, on nothing; scale the painter to draw
// it at another size. `pixel` is the width of one final pixel in box units.
void draw(QPainter& painter, qreal pixel);

// The same face as an SVG document on a 32 x 32 canvas.
QString svg();

} // namespace pictures::smiley
