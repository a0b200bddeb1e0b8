#pragma once

#include <QByteArray>
#include <QString>

// A Unix socket that takes connections into its queue and never accepts or
// answers one, as a server that has hung does; a compositor's or a bus's
// clients can connect to it and wait. Gone with the object, file and all.
class ListeningSocket
{
public:
    // `path` is a file's path, or an abstract socket's name where `abstract`.
    explicit ListeningSocket(const QString& path, bool abstract = false);
    ~ListeningSocket();
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

    bool listening() const { return listening_; }

private:
    int fd_;
    QByteArray path_;
    bool listening_ = false;
};
