#pragma once

#include <QRect>

class QWidget;

// Lengths are twips: 1440 to the inch, 15 to a logical pixel at 96 dpi.
// Widgets keep whole pixels, so a length set comes back rounded to the nearest one.
inline constexpr float TWIPS_PER_PIXEL = 15.0f;

int to_pixels(float twips);
float to_twips(int pixels);
QRect to_pixels(float left, float top, float width, float height);

// A control's own size, inside its parent.
float width_of(const QWidget& control);
float height_of(const QWidget& control);
void set_width(QWidget& control, float twips);
void set_height(QWidget& control, float twips);

// A window's outer size: whatever frame the platform really draws is included.
// The window keeps that size fixed; the user cannot drag its edges. Inside its
// frame a window is at least one pixel wide and high, so it stays on screen.
float outer_width(const QWidget& window);
float outer_height(const QWidget& window);
void set_outer_width(QWidget& window, float twips);
void set_outer_height(QWidget& window, float twips);
