#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

// Where a window's frame goes so that all of it lies within `area`: where it
// is, if it fits; otherwise moved up and left just far enough. A window larger
// than the area gives up its border first: the title bar may leave the area,
// but what lies inside the border starts within it.
QPoint fit_within(const QRect& frame, const QMargins& border, const QRect& area);

// Puts a top-level window's frame at `place`, or as near to it as keeps the
// whole window within its screen's available area. A window manager frames a
// window only once it is shown, which can push its bottom edge off the
// screen: the window is placed again when its frame first becomes known.
void place_on_screen(QWidget& window, QPoint place);
