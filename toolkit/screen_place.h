#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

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

// One of two windows that stand side by side: the largest its inside ever
// grows to, the frame the window manager draws around it, and where its frame
// would go by the design.
struct WindowSpan
{
    QSize largest;
    QMargins frame;
    QPoint design;
};

// Where the frames of two windows go so that neither ever covers the other,
// however each grows, with both wholly within `area` (the screen less its
// panels). Each keeps its design place where that allows; the right-hand one
// moves right until it is clear of the left-hand one at its widest. Where the
// area is too narrow for that, the right-hand one stands under the left-hand
// one if the area is tall enough. Where neither fits, the two stand at
// opposite edges, side by side or one above the other, whichever makes them
// overlap least at their largest. A window larger than the area starts at its
// top or left edge.
struct SideBySide
{
    QPoint left;
    QPoint right;
};
SideBySide side_by_side(const QRect& area, const WindowSpan& left, const WindowSpan& right);

// The largest a window's inside grows to, asked afresh at each placement: a
// window whose outer size is what grows leaves less inside a wider frame,
// and a window manager draws the frame only once the window shows.
using LargestInside = std::function<QSize()>;

// Places two top-level windows on the left one's screen by side_by_side, each
// also kept within the area at its present size, and again once the window
// manager has framed them.
void place_side_by_side(QWidget& left, LargestInside left_largest, QPoint left_design,
                        QWidget& right, LargestInside right_largest, QPoint right_design);
