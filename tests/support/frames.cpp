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
