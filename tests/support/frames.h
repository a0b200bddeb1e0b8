#pragma once

#include <QWidget>

// How long a test waits for a window system to show or frame a window before
// it fails: far longer than any real one takes, far shorter than ctest's limit.
inline constexpr int WINDOW_WAIT_MS = 10000;

// A window manager frames a window some time after it is shown, and tells by
// setting _NET_FRAME_EXTENTS on it; until Qt has read that, the window's outer
// size is its client size. Waits until the window is exposed and its frame is
// known; a frameless window has none to wait for. False if that did not
// happen within WINDOW_WAIT_MS.
bool wait_for_frame(QWidget& window);

// The frame around a top-level window, as Qt knows it now: none until a
// window manager has framed the window.
QMargins frame_margins(const QWidget& window);
