#include "toolkit/sway_placement.h"

#include "toolkit/sway_ipc.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <optional>

#include <unistd.h>

namespace {

// sway shows a window within a few frames of its first commit; the windows
// are looked for this often, and for this long, then given up on.
constexpr int LOOK_EVERY_MS = 50;
constexpr int LOOKS = 100;
constexpr int ANSWER_WAIT_MS = 500;

QRect rect_of(const QJsonValue& value)
{
    const QJsonObject rect = value.toObject();
    return {rect.value(QLatin1String("x")).toInt(), rect.value(QLatin1String("y")).toInt(),
            rect.value(QLatin1String("width")).toInt(), rect.value(QLatin1String("height")).toInt()};
}

// One of this process's windows as sway's tree shows it.
struct Shown
{
    qint64 id = 0;
    QMargins frame;
    QRect area;
};

// sway gives a floating window's title bar apart from its rectangle, which
// holds the window and its border.
QMargins frame_of(const QJsonObject& node)
{
    const QRect outer = rect_of(node.value(QLatin1String("rect")));
    const QRect inside = rect_of(node.value(QLatin1String("window_rect")));
    const int title = rect_of(node.value(QLatin1String("deco_rect"))).height();
    return {inside.x(), inside.y() + title, outer.width() - inside.x() - inside.width(),
            outer.height() - inside.y() - inside.height()};
}

std::optional<Shown> find(const QJsonObject& node, const QString& title, const QRect& area)
{
    const QString type = node.value(QLatin1String("type")).toString();
    const QRect here = type == QLatin1String("workspace") ? rect_of(node.value(QLatin1String("rect")))
                                                          : area;
    if (node.value(QLatin1String("pid")).toInteger() == ::getpid()
        && node.value(QLatin1String("name")).toString() == title
        && !rect_of(node.value(QLatin1String("rect"))).isEmpty())
        return Shown{node.value(QLatin1String("id")).toInteger(), frame_of(node), here};
    for (const char* children : {"nodes", "floating_nodes"})
        for (const QJsonValue child : node.value(QLatin1String(children)).toArray())
            if (const std::optional<Shown> shown = find(child.toObject(), title, here))
                return shown;
    return std::nullopt;
}

QByteArray move_to(const Shown& window, QPoint place)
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
        if (!left_ || !right_ || ++looks_ > LOOKS) {
            deleteLater();
            return;
        }
        const QString socket = sway_socket();
        const QJsonObject tree =
            ask_sway(socket, SwayRequest::GetTree, {}, ANSWER_WAIT_MS).object();
        const std::optional<Shown> left = find(tree, left_->windowTitle(), {});
        const std::optional<Shown> right = find(tree, right_->windowTitle(), {});
        if (!left || !right)
            return;
        timer_.stop();
        const auto [left_place, right_place] = places_(left->area, left->frame, right->frame);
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
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
           && !sway_socket().isEmpty();
}

void place_through_sway(QWidget& left, QWidget& right, FramePlaces places)
{
    new SwayPlacement(left, right, std::move(places));
}
