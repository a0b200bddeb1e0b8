#include "support/listening_socket.h"

#include <QByteArray>

#include <cstddef>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

ListeningSocket::ListeningSocket(const QString& path, bool abstract)
    : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = path.toLocal8Bit();
    const std::size_t offset = abstract ? 1 : 0;
    if (fd_ < 0 || name.size() + offset >= sizeof address.sun_path)
        return;
    std::memcpy(address.sun_path + offset, name.constData(), static_cast<size_t>(name.size()));
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset
                                               + static_cast<size_t>(name.size()) + (abstract ? 0 : 1));
    if (!abstract)
        path_ = name;
    listening_ = ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), length) == 0
                 && ::listen(fd_, 4) == 0;
}

ListeningSocket::~ListeningSocket()
{
    if (fd_ >= 0)
        ::close(fd_);
    // Its file would keep the next one from binding there.
    if (listening_ && !path_.isEmpty())
        ::unlink(path_.constData());
}
