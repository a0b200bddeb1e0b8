#include "toolkit/screen_place.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

QPoint fit_within(const QRect& frame, const QMargins& border, const QRect& area)
{
    const auto fit = [](int start, int length, int area_start, int area_length, int lead) {
        // Only a window that cannot lie whole within the area lets its border leave it.
        const int first = length > area_length ? area_start - lead : area_start;
        return std::max(std::min(start, area_start + area_length - length), first);
    };
    return {fit(frame.x(), frame.width(), area.x(), area.width(), border.left()),
            fit(frame.y(), frame.height(), area.y(), area.height(), border.top())};
}

namespace {

QSize frame_size(const QWidget& window)
{
    return window.frameGeometry().size() - window.size();
}

void fit_on_screen(QWidget& window, QPoint place)
{
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    const QMargins border(inside.left() - frame.left(), inside.top() - frame.top(),
                          frame.right() - inside.right(), frame.bottom() - inside.bottom());
    const QRect area = window.screen()->availableGeometry();
    window.move(fit_within(QRect(place, frame.size()), border, area));
}

// Places the window again, once, when the window manager has framed it.
class FrameWatch final : public QObject
{
public:
    FrameWatch(QWidget& window, QPoint place)
        : QObject(&window)
        , window_(window)
        , place_(place)
        , frame_(frame_size(window))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
        if (moved && frame_size(window_) != frame_) {
            window_.removeEventFilter(this);
            fit_on_screen(window_, place_);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
    QPoint place_;
    QSize frame_;
};

} // namespace

void place_on_screen(QWidget& window, QPoint place)
{
    fit_on_screen(window, place);
    if (!(window.windowFlags() & Qt::FramelessWindowHint) && !window.isVisible())
        new FrameWatch(window, place);
}
