#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

#include <functional>
#include <utility>

class QWidget;

// sway floats a window whose size is fixed and opens it in the middle of the
// screen, whatever place a native Wayland client asks for. Through XWayland
// it ignores the place as well, and centres the window again at every
// resize. Natively a window keeps the place sway's IPC moves it to, also
// while it grows. So under sway the windows stay native, and once sway shows
// them they are moved through its IPC, found by this process's id and their
// titles; they show centred for a moment first. sway offers a window no way
// to stay out of a taskbar.

// Windows open natively under a sway that names its IPC socket.
bool placed_through_sway();

// Where the frames of two windows go, given the area of the workspace they
// show on (the screen less sway's bars) and the frames sway draws around them.
using FramePlaces = std::function<std::pair<QPoint, QPoint>(
    const QRect& area, const QMargins& left_frame, const QMargins& right_frame)>;

// Once sway shows both windows, within a few seconds, moves them where
// `places` puts them.
void place_through_sway(QWidget& left, QWidget& right, FramePlaces places);
