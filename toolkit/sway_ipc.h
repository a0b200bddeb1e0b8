#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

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
