#pragma once

#include "toolkit/twips.h"

#include <QPoint>

// Where each window's frame stands by the design, from the screen's top-left
// corner, in twips: the main window's frame at the screen's left edge, level
// with the reward window's top, and the reward window to its right. Where the
// screen has no room for that, the two move apart as far as it allows.
inline constexpr float TABLE_DESIGN_LEFT = 0;
inline constexpr float REWARD_DESIGN_LEFT = 5550;
inline constexpr float DESIGN_TOP = 930;

inline QPoint table_design_place()
{
    return {to_pixels(TABLE_DESIGN_LEFT), to_pixels(DESIGN_TOP)};
}

inline QPoint reward_design_place()
{
    return {to_pixels(REWARD_DESIGN_LEFT), to_pixels(DESIGN_TOP)};
}
