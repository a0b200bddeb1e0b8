/*
 * Moves two windows through sway once sway shows them. A SwayPlacement, child of the left widget,
 * asks sway for its tree every 50 ms, at most 100 times. When both windows are found, it asks
 * places_ for positions, sends one command moving both, and deletes itself.
 */
#include "toolkit/sway_placement.h"

#include "toolkit/sway_ipc.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

namespace {

// sway shows a window within a few frames of its first commit; the windows
// are looked for this often, and for this long, then given up on.
constexpr int LOOK_EVERY_MS = 50;
constexpr int LOOKS = 100;
constexpr int ANSWER_WAIT_MS = 500;

// For example, frame (100,26 800x624) and inside (102,50 796x598) give margins of 2, 24, 2 and 2.
QMargins frame_of(const SwayWindow& window)
{
    return {window.inside.left() - window.frame.left(), window.inside.top() - window.frame.top(),
            window.frame.right() - window.inside.right(),
            window.frame.bottom() - window.inside.bottom()};
}

QByteArray move_to(const SwayWindow& window, QPoint place)
{
    return QStringLiteral("[con_id=%1] move absolute position %2 %3")
        .arg(window.id)
        .arg(place.x())
        .arg(place.y())
        .toUtf8();
}

class SwayPlacement final : public QObject
{
public:
    SwayPlacement(QWidget& left, QWidget& right, FramePlaces places)
        : QObject(&left)
        , left_(&left)
        , right_(&right)
        , places_(std::move(places))
    {
        timer_.setInterval(LOOK_EVERY_MS);
        connect(&timer_, &QTimer::timeout, this, [this] { look(); });
        timer_.start();
    }

private:
    void look()
    {
        // Gives up when either widget is gone or after 100 looks, about five seconds.
        if (!left_ || !right_ || ++looks_ > LOOKS) {
            deleteLater();
            return;
        }
        const QString socket = sway_socket();
        const QJsonObject tree =
            ask_sway(socket, SwayRequest::GetTree, {}, ANSWER_WAIT_MS).object();
        const std::optional<SwayWindow> left = find_sway_window(tree, ::getpid(), left_->windowTitle());
        const std::optional<SwayWindow> right =
            find_sway_window(tree, ::getpid(), right_->windowTitle());
        // A sway that does not answer yields an empty object, so it is simply looked for again on
        // the next tick.
        if (!left || !right)
            return;
        timer_.stop();
        const auto [left_place, right_place] = places_(left->area, frame_of(*left), frame_of(*right));
        // Both moves go as one command separated by "; ". sway's answer is not read.
        ask_sway(socket, SwayRequest::RunCommand,
                 move_to(*left, left_place) + "; " + move_to(*right, right_place), ANSWER_WAIT_MS);
        deleteLater();
    }

    QPointer<QWidget> left_;
    QPointer<QWidget> right_;
    FramePlaces places_;
    QTimer timer_;
    int looks_ = 0;
};

} // namespace

bool placed_through_sway()
{
    // Both hold: Qt runs on a Wayland platform, and SWAYSOCK is set.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
           && !sway_socket().isEmpty();
}

void place_through_sway(QWidget& left, QWidget& right, FramePlaces places)
{
    new SwayPlacement(left, right, std::move(places));
}
