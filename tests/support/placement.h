#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;

// How long a window may take to be placed again once its frame is known.
inline constexpr int PLACE_WAIT_MS = 2000;

// Whether a window's frame stands where it was asked to, edge by edge: there
// if it fits; else touching the far side of the area; and for a window longer
// than the area, as far up or left as it goes while what lies inside its
// border still starts within the area.
bool placed_as_near_as_fits(const QWidget& window, QPoint asked, const QRect& area);

// Whether a window lies within the area: wholly, if it fits; a window longer
// than the area gives up its border first, so that what lies inside the
// border starts within the area.
bool placed_within(const QWidget& window, const QRect& area);

// "frame 0,45 174x522 on a 800x520 area": what a failed check saw.
QString frame_on_area(const QWidget& window, const QRect& area);
