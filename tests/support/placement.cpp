/*
 * Checks a window's frame against an area one axis at a time, using the same edge rule for x and
 * y, and formats what was seen for failure messages.
 */
#include "support/placement.h"

#include <QWidget>

#include <algorithm>

namespace {

bool edge_placed(int asked, int frame_start, int inside_start, int length, int area_start,
                 int area_length)
{
    // A frame longer than the area may overhang the area's start only by its border: the frame
    // starts at or before the area and the client starts at or after it, so with the area at 0 a
    // frame at -5 with its client at 3 passes.
    if (length > area_length)
        return frame_start <= area_start && inside_start >= area_start;
    // If the frame fits from the asked start, it must sit there, or at the area's start when it
    // was asked for earlier: asked -10 on an area from 0 expects 0.
    if (asked + length <= area_start + area_length)
        return frame_start == std::max(asked, area_start);
    // Otherwise its far edge must meet the area's far edge exactly.
    return frame_start + length == area_start + area_length;
}

bool edge_within(int frame_start, int inside_start, int length, int area_start, int area_length)
{
    if (length > area_length)
        return frame_start <= area_start && inside_start >= area_start;
    // A fitting frame may sit anywhere, as long as both of its edges fall inside the area.
    return frame_start >= area_start && frame_start + length <= area_start + area_length;
}

} // namespace

bool placed_within(const QWidget& window, const QRect& area)
{
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    return edge_within(frame.x(), inside.x(), frame.width(), area.x(), area.width())
           && edge_within(frame.y(), inside.y(), frame.height(), area.y(), area.height());
}

bool placed_as_near_as_fits(const QWidget& window, QPoint asked, const QRect& area)
{
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    return edge_placed(asked.x(), frame.x(), inside.x(), frame.width(), area.x(), area.width())
           && edge_placed(asked.y(), frame.y(), inside.y(), frame.height(), area.y(),
                          area.height());
}

QString frame_on_area(const QWidget& window, const QRect& area)
{
    const QRect frame = window.frameGeometry();
    return QStringLiteral("frame %1,%2 %3x%4 on a %5x%6 area")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(area.width())
        .arg(area.height());
}
