/*
 * Binds a Unix stream socket at a path and listens without ever accepting, so connections queue up
 * unanswered; listening() tells whether both binding and listening succeeded.
 */
#include "support/listening_socket.h"

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

ListeningSocket::ListeningSocket(const QString& path)
    : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = path.toLocal8Bit();
    // The name must be shorter than sun_path so that the zeroed address keeps a terminating NUL;
    // otherwise listening stays false and the destructor still closes the descriptor.
    if (fd_ < 0 || name.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return;
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    listening_ = ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
                 && ::listen(fd_, 4) == 0;
}

ListeningSocket::~ListeningSocket()
{
    if (fd_ >= 0)
        ::close(fd_);
}
