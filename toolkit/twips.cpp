#include "toolkit/twips.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

int to_pixels(float twips)
{
    // The largest size a widget accepts; anything beyond, like anything below
    // zero or not a number at all, is no size a window can have.
    constexpr float largest = QWIDGETSIZE_MAX;
    const float pixels = twips / TWIPS_PER_PIXEL;
    if (!(pixels > 0.0f))
        return 0;
    return static_cast<int>(std::lround(std::min(pixels, largest)));
}

float to_twips(int pixels)
{
    return static_cast<float>(pixels) * TWIPS_PER_PIXEL;
}

QRect to_pixels(float left, float top, float width, float height)
{
    return QRect(to_pixels(left), to_pixels(top), to_pixels(width), to_pixels(height));
}

float width_of(const QWidget& control)
{
    return to_twips(control.width());
}

float height_of(const QWidget& control)
{
    return to_twips(control.height());
}

void set_width(QWidget& control, float twips)
{
    control.resize(to_pixels(twips), control.height());
}

void set_height(QWidget& control, float twips)
{
    control.resize(control.width(), to_pixels(twips));
}

namespace {

int frame_width(const QWidget& window)
{
    return window.frameGeometry().width() - window.width();
}

int frame_height(const QWidget& window)
{
    return window.frameGeometry().height() - window.height();
}

void set_client_size(QWidget& window, int width, int height)
{
    // A window system cannot show a window with no width or height: Qt takes
    // such a window off the screen, and a window manager may give it back at
    // another place or size, or not at all. One pixel is the least it keeps.
    window.setFixedSize(std::max(width, 1), std::max(height, 1));
}

} // namespace

float outer_width(const QWidget& window)
{
    return to_twips(window.frameGeometry().width());
}

float outer_height(const QWidget& window)
{
    return to_twips(window.frameGeometry().height());
}

void set_outer_width(QWidget& window, float twips)
{
    set_client_size(window, to_pixels(twips) - frame_width(window), window.height());
}

void set_outer_height(QWidget& window, float twips)
{
    set_client_size(window, window.width(), to_pixels(twips) - frame_height(window));
}
