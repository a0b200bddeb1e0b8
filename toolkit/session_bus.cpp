#include "toolkit/session_bus.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDir>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <optional>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Where Qt is pointed instead of a silent bus: D-Bus has no transport of
// this name, so a client gives up at once, and nothing on disk is touched.
constexpr char NO_BUS[] = "disabled:";

struct LocalSocket
{
    QByteArray name;
    bool abstract = false;
};

// The local socket one address of a list names ("unix:path=/run/user/1000/bus"),
// or nothing for any other transport. Values may be %-escaped.
std::optional<LocalSocket> local_socket(const QString& address)
{
    const qsizetype colon = address.indexOf(QLatin1Char(':'));
    if (colon < 0 || address.left(colon) != QLatin1String("unix"))
        return std::nullopt;
    for (const QString& pair : address.mid(colon + 1).split(QLatin1Char(','))) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        const QString key = pair.left(equals);
        const QByteArray value = QByteArray::fromPercentEncoding(pair.mid(equals + 1).toLocal8Bit());
        if (equals > 0 && (key == QLatin1String("path") || key == QLatin1String("abstract")))
            return LocalSocket{value, key == QLatin1String("abstract")};
    }
    return std::nullopt;
}

milliseconds left_until(Clock::time_point deadline)
{
    return std::max(milliseconds(0),
                    std::chrono::duration_cast<milliseconds>(deadline - Clock::now()));
}

class Socket
{
public:
    Socket() : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {}
    ~Socket()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    int fd() const { return fd_; }

private:
    int fd_;
};

// Connects and says what a D-Bus client says first; a bus answers that with
// a line of its own. The socket does not block: a listener that never takes
// its connections would hold a blocking connect for good.
BusAnswer greet(const LocalSocket& bus, Clock::time_point deadline)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const qsizetype offset = bus.abstract ? 1 : 0;
    if (bus.name.isEmpty() || bus.name.size() + offset >= qsizetype(sizeof address.sun_path))
        return BusAnswer::Absent;
    std::memcpy(address.sun_path + offset, bus.name.constData(), size_t(bus.name.size()));
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + bus.name.size()
                                  + (bus.abstract ? 0 : 1));

    const Socket socket;
    if (socket.fd() < 0)
        return BusAnswer::CannotTell;
    if (::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        // A full queue: something listens there and takes no one in.
        return errno == EAGAIN ? BusAnswer::Silent : BusAnswer::Absent;
    }
    // A nul byte, then the authentication D-Bus clients use on a local socket.
    const QByteArray hello = QByteArray(1, '\0') + "AUTH EXTERNAL "
                             + QByteArray::number(::getuid()).toHex() + "\r\n";
    if (::send(socket.fd(), hello.constData(), size_t(hello.size()), MSG_NOSIGNAL) != hello.size())
        return BusAnswer::Absent;

    QByteArray heard;
    while (!heard.contains("\r\n")) {
        pollfd readable{socket.fd(), POLLIN, 0};
        const int ready = ::poll(&readable, 1, int(left_until(deadline).count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return BusAnswer::Silent;
        char buffer[256];
        const ssize_t got = ::recv(socket.fd(), buffer, sizeof buffer, 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        // Hung up: a client is told so at once.
        if (got <= 0)
            return BusAnswer::Absent;
        heard.append(buffer, got);
    }
    return BusAnswer::Answers;
}

// The session bus as D-Bus clients find it: the variable, or else the
// user's bus in the runtime folder.
QString session_bus_address()
{
    if (const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"); !address.isEmpty())
        return address;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return {};
    return QStringLiteral("unix:path=") + QDir(runtime).filePath(QStringLiteral("bus"));
}

} // namespace

BusAnswer bus_answers(const QString& address, milliseconds bound)
{
    const Clock::time_point deadline = Clock::now() + bound;
    for (const QString& entry : address.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const std::optional<LocalSocket> bus = local_socket(entry);
        if (!bus)
            return BusAnswer::CannotTell;
        if (const BusAnswer answer = greet(*bus, deadline); answer != BusAnswer::Absent)
            return answer;
    }
    return BusAnswer::Absent;
}

bool give_up_silent_session_bus(milliseconds bound)
{
    const QString address = session_bus_address();
    if (address.isEmpty() || bus_answers(address, bound) != BusAnswer::Silent)
        return false;
    qputenv("DBUS_SESSION_BUS_ADDRESS", NO_BUS);
    return true;
}

bool give_up_silent_accessibility_bus(milliseconds bound)
{
    // Named outright, the accessibility bus is reached without asking anyone.
    if (!qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS"))
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const Clock::time_point deadline = Clock::now() + bound;
    const auto ask = [&](QDBusMessage call) {
        return bus.call(call, QDBus::Block, int(std::max(milliseconds(1), left_until(deadline)).count()));
    };

    // Qt asks the service only where it is running, and so does this.
    const QDBusMessage running =
        ask(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                           QStringLiteral("/org/freedesktop/DBus"),
                                           QStringLiteral("org.freedesktop.DBus"),
                                           QStringLiteral("NameHasOwner"))
            << QStringLiteral("org.a11y.Bus"));
    if (running.type() != QDBusMessage::ReplyMessage || !running.arguments().value(0).toBool())
        return false;
    // What Qt asks it first.
    const QDBusMessage enabled =
        ask(QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"),
                                           QStringLiteral("/org/a11y/bus"),
                                           QStringLiteral("org.freedesktop.DBus.Properties"),
                                           QStringLiteral("Get"))
            << QStringLiteral("org.a11y.Status") << QStringLiteral("IsEnabled"));
    const QDBusError::ErrorType error = QDBusError(enabled).type();
    if (error != QDBusError::NoReply && error != QDBusError::Timeout)
        return false;
    qputenv("AT_SPI_BUS_ADDRESS", NO_BUS);
    return true;
}
