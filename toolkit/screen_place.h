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

// A window with no height is unmapped by the window system and mapped again
// when it gets some height. Its window manager may then place it anew, or
// leave Qt believing it stands elsewhere than it does (openbox, now and then,
// believed at 0, 0). Until it is shown again at the size it was given, the
// window is put back at `place` whenever it seems to move.
void hold_place(QWidget& window, QPoint place);
