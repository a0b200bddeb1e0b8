/*
 * Computes and applies positions for top-level windows. fit_within and side_by_side are pure
 * arithmetic on rectangles; place_on_screen and place_side_by_side read each widget's frame and
 * screen area, move the windows, and arm a one-shot FrameWatch that repeats the placement once the
 * window manager's frame changes size. place_side_by_side holds its windows through QPointer, so a
 * later placement skips a window that is gone, and under sway it hands the same side_by_side
 * calculation to place_through_sway as a callback.
 */
#include "toolkit/screen_place.h"

#include "toolkit/sway_placement.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>

QPoint fit_within(const QRect& frame, const QMargins& border, const QRect& area)
{
    // For example, a frame at x 900 with width 300 in an area from 0 of width 1000 gives min(900,
    // 700), so 700. With width 1200 and a left border of 5, min gives at most -200 and max lifts
    // that to -5, so only the border leaves the area.
    const auto fit = [](int start, int length, int area_start, int area_length, int lead) {
        // Only a window that cannot lie whole within the area lets its border leave it.
        const int first = length > area_length ? area_start - lead : area_start;
        return std::max(std::min(start, area_start + area_length - length), first);
    };
    return {fit(frame.x(), frame.width(), area.x(), area.width(), border.left()),
            fit(frame.y(), frame.height(), area.y(), area.height(), border.top())};
}

namespace {

// Where a length starts along one side of the area: at its design place, or
// as near to it as keeps it within; a length longer than the area starts at
// the area's start.
int clamp_into(int design, int length, int area_start, int area_length)
{
    if (length > area_length)
        return area_start;
    return std::clamp(design, area_start, area_start + area_length - length);
}

QSize outer_size(const WindowSpan& window)
{
    // grownBy adds the frame's left and right, and its top and bottom, to the inside size, giving
    // the outer size at the window's largest.
    return window.largest.grownBy(window.frame);
}

qint64 overlap(const QRect& one, const QRect& other)
{
    const QRect common = one.intersected(other);
    // Widened to 64 bits before the multiplication, so the area of large rectangles cannot
    // overflow int.
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

} // namespace

SideBySide side_by_side(const QRect& area, const WindowSpan& left, const WindowSpan& right)
{
    const QSize l = outer_size(left);
    const QSize r = outer_size(right);
    const int area_right = area.x() + area.width();
    const int area_bottom = area.y() + area.height();

    // The left window is clamped into the area less the right one's width, so left_x + l.width()
    // never passes area_right - r.width() and the next clamp keeps its bounds in order. For
    // example, with area 0–1000, widths 400 and 500 and designs 300 and 200: left 100, right 500.
    if (l.width() + r.width() <= area.width()) {
        const int left_x = clamp_into(left.design.x(), l.width(), area.x(), area.width() - r.width());
        const int right_x = std::clamp(right.design.x(), left_x + l.width(), area_right - r.width());
        return {{left_x, clamp_into(left.design.y(), l.height(), area.y(), area.height())},
                {right_x, clamp_into(right.design.y(), r.height(), area.y(), area.height())}};
    }
    // Too narrow to stand side by side: each window is kept within the full width on its own, and
    // the pair is tried one above the other.
    const int left_x = clamp_into(left.design.x(), l.width(), area.x(), area.width());
    const int right_x = clamp_into(right.design.x(), r.width(), area.x(), area.width());
    if (l.height() + r.height() <= area.height()) {
        const int top = clamp_into(left.design.y(), l.height(), area.y(), area.height() - r.height());
        // The lower bound cannot pass the upper, for the same reason as the horizontal case.
        const int below = std::clamp(right.design.y(), top + l.height(), area_bottom - r.height());
        return {{left_x, top}, {right_x, below}};
    }

    // Too small either way: opposite edges leave the least in common.
    const SideBySide beside{
        {area.x(), clamp_into(left.design.y(), l.height(), area.y(), area.height())},
        {std::max(area.x(), area_right - r.width()),
         clamp_into(right.design.y(), r.height(), area.y(), area.height())}};
    const SideBySide stacked{{left_x, area.y()},
                             {right_x, std::max(area.y(), area_bottom - r.height())}};
    const auto common = [&](const SideBySide& at) {
        return overlap(QRect(at.left, l), QRect(at.right, r));
    };
    // On a tie, side by side wins.
    return common(stacked) < common(beside) ? stacked : beside;
}

namespace {

QSize frame_size(const QWidget& window)
{
    return window.frameGeometry().size() - window.size();
}

QMargins frame_of(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    // QRect's right() and bottom() are both inclusive, so the differences give the true border
    // widths.
    return {inside.left() - frame.left(), inside.top() - frame.top(),
            frame.right() - inside.right(), frame.bottom() - inside.bottom()};
}

void fit_on_screen(QWidget& window, QPoint place, const QRect& area)
{
    window.move(fit_within(QRect(place, window.frameGeometry().size()), frame_of(window), area));
}

void fit_on_screen(QWidget& window, QPoint place)
{
    // Uses the screen the window stands on now.
    fit_on_screen(window, place, window.screen()->availableGeometry());
}

// Places the window again, once, when the window manager has framed it.
class FrameWatch final : public QObject
{
public:
    // Parented to the window, so the watch is deleted along with it if no frame ever comes. frame_
    // holds the border size as it was before the window showed.
    FrameWatch(QWidget& window, std::function<void()> place)
        : QObject(&window)
        , window_(window)
        , place_(std::move(place))
        , frame_(frame_size(window))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
        // Only a change in frame size counts: a move or resize while the window is still unframed
        // leaves the watch armed.
        if (moved && frame_size(window_) != frame_) {
            // The filter comes off before place_ runs, since the move that place_ makes would
            // otherwise reach this filter again. deleteLater is used because this runs inside the
            // watch's own eventFilter.
            window_.removeEventFilter(this);
            place_();
            deleteLater();
        }
        // Never consumes the event, so the window handles it as usual.
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> place_;
    QSize frame_;
};

// A window the window manager will frame, and has not yet: only then can its
// frame still change the place it needs.
void place_again_once_framed(QWidget& window, std::function<void()> place)
{
    // A frameless window, or one already shown, gets no watch, since its frame will not change on
    // showing.
    if (!(window.windowFlags() & Qt::FramelessWindowHint) && !window.isVisible())
        new FrameWatch(window, std::move(place));
}

} // namespace

void place_on_screen(QWidget& window, QPoint place)
{
    fit_on_screen(window, place);
    // The window is captured by reference; the watch that runs the lambda is the window's child
    // and dies with it.
    place_again_once_framed(window, [&window, place] { fit_on_screen(window, place); });
}

void place_side_by_side(QWidget& left, LargestInside left_largest, QPoint left_design,
                        QWidget& right, LargestInside right_largest, QPoint right_design)
{
    // Each FrameWatch belongs to only one window, so the other window may already be deleted when
    // it fires; the QPointers catch that.
    const auto place = [left = QPointer<QWidget>(&left), right = QPointer<QWidget>(&right),
                        left_largest, left_design, right_largest, right_design] {
        if (!left || !right)
            return;
        // Both windows use the left window's screen area.
        const QRect area = left->screen()->availableGeometry();
        const SideBySide at = side_by_side(area, {left_largest(), frame_of(*left), left_design},
                                           {right_largest(), frame_of(*right), right_design});
        fit_on_screen(*left, at.left, area);
        fit_on_screen(*right, at.right, area);
    };
    // Placed now with the frames as they are, then again by whichever window's frame arrives
    // first, and again by the other's.
    place();
    place_again_once_framed(left, place);
    place_again_once_framed(right, place);
    // Natively the compositor places every window; sway can be asked to move them.
    if (placed_through_sway())
        place_through_sway(left, right,
                           [=](const QRect& area, const QMargins& left_frame, const QMargins& right_frame) {
                               // Sway supplies the area and both frames; the lambda copies only
                               // the size callbacks and the design points.
                               const SideBySide at =
                                   side_by_side(area, {left_largest(), left_frame, left_design},
                                                {right_largest(), right_frame, right_design});
                               return std::pair(at.left, at.right);
                           });
}
