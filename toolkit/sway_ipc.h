#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>
#include <QString>

#include <optional>

// sway's IPC, as swaymsg speaks it, over the socket SWAYSOCK names.
enum class SwayRequest : quint32 {
    RunCommand = 0,
    GetTree = 4,
};

// The socket sway names for the programs it starts; empty outside sway.
QString sway_socket();

// Sends one request and reads sway's answer, for no longer than `wait_ms`
// in all. A null document where no sway answers there in time.
QJsonDocument ask_sway(const QString& socket, SwayRequest request, const QByteArray& payload,
                       int wait_ms);

// One window as sway's tree shows it: its container, where its frame (title
// bar and border included) and its inside stand, and the area of the
// workspace it shows on, the screen less sway's bars.
struct SwayWindow
{
    qint64 id = 0;
    QRect frame;
    QRect inside;
    QRect area;
};

// The window of process `pid` titled `title`, once sway shows it.
std::optional<SwayWindow> find_sway_window(const QJsonObject& tree, qint64 pid, const QString& title);
