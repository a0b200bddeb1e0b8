#pragma once

#include <QString>

// A Unix socket that takes connections at `path` until it goes, and never
// says a word: a compositor's socket, or a frozen compositor's.
class ListeningSocket
{
public:
    explicit ListeningSocket(const QString& path);
    ~ListeningSocket();
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

    bool listening() const { return listening_; }

private:
    int fd_;
    bool listening_ = false;
};
