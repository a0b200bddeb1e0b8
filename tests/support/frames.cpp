/*
 * Waits until a window is exposed and, unless it is frameless, until Qt reports an outer rectangle
 * that differs from its client rectangle, then measures that frame as four margins.
 */
#include "support/frames.h"

#include <QTest>

bool wait_for_frame(QWidget& window)
{
    if (!QTest::qWaitForWindowExposed(&window, WINDOW_WAIT_MS))
        return false;
    if (window.windowFlags() & Qt::FramelessWindowHint)
        return true;
    return QTest::qWaitFor([&] { return window.frameGeometry() != window.geometry(); },
                           WINDOW_WAIT_MS);
}

QMargins frame_margins(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    // Each margin is the gap between the outer and inner edge on one side, so an unframed window
    // gives four zeros.
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}
