/*
 * Speaks sway's IPC over a Unix socket, with one deadline for the whole exchange, and searches the
 * tree sway returns. ask_sway opens a non-blocking Connection, writes a header and payload, then
 * reads a fixed-size header and checks its magic, type and length before reading and parsing the
 * payload. Any failure or timeout gives a null document. find_sway_window walks the tree
 * depth-first, carrying down the rectangle of the nearest workspace.
 */
#include "toolkit/sway_ipc.h"

#include <QJsonArray>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

// Every message, either way, starts with the magic and two native-endian
// 32-bit numbers: the payload's length and the message's type.
constexpr char MAGIC[] = "i3-ipc";
// Drops the array's terminating zero, so the magic is 6 bytes and a header 6 + 8 = 14.
constexpr qsizetype MAGIC_LENGTH = sizeof MAGIC - 1;
constexpr qsizetype HEADER_LENGTH = MAGIC_LENGTH + 2 * sizeof(quint32);

using Clock = std::chrono::steady_clock;

class Connection
{
public:
    // Every wait, in connect, send and recv, polls against this one deadline, so a whole exchange
    // ends by it however many waits it makes.
    Connection(const QString& socket, Clock::time_point deadline)
        : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0))
        , deadline_(deadline)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = socket.toLocal8Bit();
        // On any of these failures open_ stays false. The descriptor, if one was made, is still
        // closed by the destructor.
        if (fd_ < 0 || path.isEmpty() || path.size() >= qsizetype(sizeof address.sun_path))
            return;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        const int connected =
            ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        // A non-blocking connect usually reports EINPROGRESS. The socket becoming writable before
        // the deadline counts as open.
        open_ = connected == 0 || (errno == EINPROGRESS && await(POLLOUT));
    }
    ~Connection()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool open() const { return open_; }

    bool write_all(const QByteArray& bytes)
    {
        for (qsizetype sent = 0; sent < bytes.size();) {
            // MSG_NOSIGNAL makes a peer that has closed give an error here rather than SIGPIPE.
            const ssize_t now = ::send(fd_, bytes.constData() + sent, size_t(bytes.size() - sent),
                                       MSG_NOSIGNAL);
            if (now > 0)
                sent += now;
            else if (now < 0 && errno != EAGAIN && errno != EINTR)
                return false;
            else if (now < 0 && errno == EAGAIN && !await(POLLOUT))
                return false;
        }
        return true;
    }

    QByteArray read_exactly(qsizetype length)
    {
        QByteArray bytes(length, Qt::Uninitialized);
        for (qsizetype got = 0; got < length;) {
            // A return of 0 means sway closed the connection. Every failure gives an empty array,
            // which callers detect by its size.
            const ssize_t now = ::recv(fd_, bytes.data() + got, size_t(length - got), 0);
            if (now > 0)
                got += now;
            else if (now == 0 || (errno != EAGAIN && errno != EINTR))
                return {};
            else if (errno == EAGAIN && !await(POLLIN))
                return {};
        }
        return bytes;
    }

private:
    // The time left is worked out anew on each call. Once the deadline has passed, nothing is
    // polled and the wait fails.
    bool await(short what)
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
        pollfd ready{fd_, what, 0};
        int polled = 0;
        do
            polled = left > 0 ? ::poll(&ready, 1, int(left)) : 0;
        while (polled < 0 && errno == EINTR);
        return polled > 0;
    }

    int fd_;
    Clock::time_point deadline_;
    bool open_ = false;
};

// The numbers are copied byte for byte, giving the native byte order that sway expects.
QByteArray header(quint32 length, quint32 type)
{
    QByteArray bytes(MAGIC, MAGIC_LENGTH);
    bytes.append(reinterpret_cast<const char*>(&length), sizeof length);
    bytes.append(reinterpret_cast<const char*>(&type), sizeof type);
    return bytes;
}

QRect rect_of(const QJsonValue& value)
{
    const QJsonObject rect = value.toObject();
    return {rect.value(QLatin1String("x")).toInt(), rect.value(QLatin1String("y")).toInt(),
            rect.value(QLatin1String("width")).toInt(), rect.value(QLatin1String("height")).toInt()};
}

std::optional<SwayWindow> find_in(const QJsonObject& node, qint64 pid, const QString& title,
                                  const QRect& area)
{
    const QRect rect = rect_of(node.value(QLatin1String("rect")));
    // A workspace passes its own rectangle down to its descendants; every other node passes on the
    // area it was given.
    const QRect here = node.value(QLatin1String("type")).toString() == QLatin1String("workspace")
                           ? rect
                           : area;
    // A node matches on pid and name, and only once it has a non-empty rectangle. For example,
    // rect (100,50 800x600), a 24-high deco_rect and window_rect (2,0 796x598) give frame (100,26
    // 800x624) and inside (102,50 796x598).
    if (node.value(QLatin1String("pid")).toInteger() == pid
        && node.value(QLatin1String("name")).toString() == title && !rect.isEmpty()) {
        // The rectangle holds the window and its border; the title bar,
        // where there is one, stands above it.
        const int title_bar = rect_of(node.value(QLatin1String("deco_rect"))).height();
        return SwayWindow{node.value(QLatin1String("id")).toInteger(),
                          rect.adjusted(0, -title_bar, 0, 0),
                          rect_of(node.value(QLatin1String("window_rect"))).translated(rect.topLeft()),
                          here};
    }
    // Tiled children are searched before floating ones, and the first match found wins.
    for (const char* children : {"nodes", "floating_nodes"})
        for (const QJsonValue child : node.value(QLatin1String(children)).toArray())
            if (std::optional<SwayWindow> window = find_in(child.toObject(), pid, title, here))
                return window;
    return std::nullopt;
}

} // namespace

std::optional<SwayWindow> find_sway_window(const QJsonObject& tree, qint64 pid, const QString& title)
{
    // The root passes an empty area, so a match that lies under no workspace gets an empty one.
    return find_in(tree, pid, title, {});
}

QString sway_socket()
{
    return qEnvironmentVariable("SWAYSOCK");
}

QJsonDocument ask_sway(const QString& socket, SwayRequest request, const QByteArray& payload,
                       int wait_ms)
{
    Connection sway(socket, Clock::now() + std::chrono::milliseconds(wait_ms));
    const auto type = static_cast<quint32>(request);
    if (!sway.open() || !sway.write_all(header(quint32(payload.size()), type) + payload))
        return {};
    const QByteArray answer = sway.read_exactly(HEADER_LENGTH);
    if (answer.size() != HEADER_LENGTH || !answer.startsWith(MAGIC))
        return {};
    quint32 length = 0;
    quint32 answered = 0;
    std::memcpy(&length, answer.constData() + MAGIC_LENGTH, sizeof length);
    std::memcpy(&answered, answer.constData() + MAGIC_LENGTH + sizeof length, sizeof answered);
    // A tree is some kilobytes a window; more than this is no answer of sway's.
    constexpr quint32 LONGEST = 16 << 20;
    // The answer must be to the request that was sent. 16 << 20 is 16 MiB.
    if (answered != type || length > LONGEST)
        return {};
    // A payload that fails to arrive whole, or is not valid JSON, parses to a null document.
    return QJsonDocument::fromJson(sway.read_exactly(length));
}
