#pragma once

#include <QTest>
#include <QWidget>

// A window manager frames a window some time after it is shown, and tells by
// setting _NET_FRAME_EXTENTS on it; until Qt has read that, the window's outer
// size is its client size. Waits until the frame is known. A frameless
// window has none to wait for.
inline bool wait_for_frame(QWidget& window)
{
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    if (window.windowFlags() & Qt::FramelessWindowHint)
        return true;
    return QTest::qWaitFor([&] { return window.frameGeometry() != window.geometry(); });
}
