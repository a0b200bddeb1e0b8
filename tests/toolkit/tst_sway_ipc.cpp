/*
 * Tests the sway IPC helpers against a hand-made tree and a one-shot fake sway on a Unix socket in
 * a temporary directory. find_sway_window reads TREE, parsed afresh for each row, and must pick a
 * window by both pid and whole title. ask_sway talks to FakeSway, which keeps the raw bytes it
 * received so a test can compare them with a frame built by message(). FakeSway answers from its
 * own thread, so a test reads asked() only after that thread is joined, which asked() does itself.
 */
#include "support/listening_socket.h"
#include "toolkit/sway_ipc.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// sway's IPC as the placement speaks it, against a sway of our own making,
// and where sway's tree says a window stands.

namespace {

// sway's tree, cut down to what the placement reads, as sway 1.7 gives it:
// a floating window with a title bar and a border, and a frameless one.
const char* const TREE = R"({
  "type": "root", "rect": {"x": 0, "y": 0, "width": 1280, "height": 800},
  "nodes": [{"type": "output", "rect": {"x": 0, "y": 0, "width": 1280, "height": 800},
    "nodes": [{"type": "workspace", "name": "1",
               "rect": {"x": 0, "y": 30, "width": 1280, "height": 770},
      "nodes": [],
      "floating_nodes": [
        {"type": "floating_con", "id": 6, "pid": 42, "name": "Tavlo",
         "rect": {"x": 553, "y": 153, "width": 174, "height": 496},
         "deco_rect": {"x": 553, "y": 128, "width": 174, "height": 25},
         "window_rect": {"x": 2, "y": 0, "width": 170, "height": 494}},
        {"type": "floating_con", "id": 5, "pid": 42, "name": "Form1",
         "rect": {"x": 483, "y": 375, "width": 313, "height": 34},
         "deco_rect": {"x": 0, "y": 0, "width": 0, "height": 0},
         "window_rect": {"x": 0, "y": 0, "width": 313, "height": 34}},
        {"type": "floating_con", "id": 9, "pid": 43, "name": "Tavlo",
         "rect": {"x": 0, "y": 0, "width": 10, "height": 10},
         "deco_rect": {"x": 0, "y": 0, "width": 0, "height": 0},
         "window_rect": {"x": 0, "y": 0, "width": 10, "height": 10}}]}]}]})";

// One sway that answers one request with `answer`, in `type`, and keeps
// what it was asked.
class FakeSway
{
public:
    // Binds and listens before the thread starts, so the socket is ready once the constructor
    // returns. A failed bind or listen leaves listening() false and starts no thread. The reply's
    // type is fixed here and does not follow the type of the request.
    FakeSway(const QString& path, quint32 type, QByteArray answer)
        : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        // Zeroed, so a name shorter than sun_path stays NUL-terminated after the copy.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = path.toLocal8Bit();
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        // A backlog of one: the fake serves a single connection and then stops.
        listening_ = ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
                     && ::listen(fd_, 1) == 0;
        if (listening_)
            serving_ = std::thread([this, type, answer] { serve(type, answer); });
    }
    // Joins first, so the serving thread has stopped using fd_ before it is closed.
    ~FakeSway()
    {
        if (serving_.joinable())
            serving_.join();
        ::close(fd_);
    }
    FakeSway(const FakeSway&) = delete;
    FakeSway& operator=(const FakeSway&) = delete;

    bool listening() const { return listening_; }
    // What came in, once the request has been answered.
    QByteArray asked()
    {
        // Joining makes the thread's write to asked_ visible here; reading without it would race
        // the serving thread.
        if (serving_.joinable())
            serving_.join();
        return asked_;
    }

private:
    // Reads one i3-ipc frame in host byte order. The 14-byte header is the six-byte magic, a
    // four-byte payload length at offset 6 and a four-byte type, and the payload follows.
    // MSG_WAITALL makes each recv wait for the full count.
    void serve(quint32 type, const QByteArray& answer)
    {
        const int client = ::accept(fd_, nullptr, nullptr);
        if (client < 0)
            return;
        char header[14];
        if (::recv(client, header, sizeof header, MSG_WAITALL) == sizeof header) {
            quint32 length = 0;
            std::memcpy(&length, header + 6, 4);
            // For "[con_id=6] move absolute position 0 62" the length is 38, so 38 bytes are read
            // after the header and asked_ ends up holding 52.
            QByteArray payload(qsizetype(length), '\0');
            // A zero length skips the second recv, which would otherwise wait for bytes that never
            // come. A short payload leaves asked_ empty, though the reply below is still sent.
            if (length == 0 || ::recv(client, payload.data(), length, MSG_WAITALL) == ssize_t(length))
                asked_ = QByteArray(header, sizeof header) + payload;
            // The reply is framed like the request: magic, then the answer's length, then the type
            // given to the constructor.
            const quint32 answer_length = quint32(answer.size());
            QByteArray reply("i3-ipc");
            reply.append(reinterpret_cast<const char*>(&answer_length), 4);
            reply.append(reinterpret_cast<const char*>(&type), 4);
            reply += answer;
            ::send(client, reply.constData(), size_t(reply.size()), MSG_NOSIGNAL);
        }
        ::close(client);
    }

    // The listening socket; ::socket gives -1 here if it could not make one, and bind then fails.
    int fd_;
    bool listening_ = false;
    std::thread serving_;
    // Stays empty until a whole request, header and payload, has arrived.
    QByteArray asked_;
};

// Builds the frame a client should send, in the layout serve() parses. Tests can then compare
// whole byte strings, header included.
QByteArray message(quint32 type, const QByteArray& payload)
{
    const quint32 length = quint32(payload.size());
    QByteArray bytes("i3-ipc");
    bytes.append(reinterpret_cast<const char*>(&length), 4);
    bytes.append(reinterpret_cast<const char*>(&type), 4);
    return bytes + payload;
}

} // namespace

class TestSwayIpc : public QObject
{
    Q_OBJECT

private slots:
    void a_window_is_found_by_pid_and_title_data();
    void a_window_is_found_by_pid_and_title();
    void a_request_and_its_answer_are_framed_as_sway_frames_them();
    void an_answer_of_another_kind_is_no_answer();
    void no_sway_is_no_answer();
    void a_silent_sway_is_no_answer();
};

void TestSwayIpc::a_window_is_found_by_pid_and_title_data()
{
    // Expected rectangles follow TREE. For window 6, frame runs from deco_rect's top at 128 to
    // rect's bottom at 153 + 496 = 649, giving 553,128,174,521. Inside is rect shifted by
    // window_rect's offset, 553 + 2 = 555 and 153 + 0, sized 170 by 494.
    QTest::addColumn<qint64>("pid");
    QTest::addColumn<QString>("title");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("inside");

    // The title bar stands above the rectangle, which holds the border.
    QTest::newRow("a framed window") << qint64(42) << "Tavlo" << qint64(6)
                                     << QRect(553, 128, 174, 521) << QRect(555, 153, 170, 494);
    // With an empty deco_rect and a window_rect at 0,0, frame and inside both equal rect.
    QTest::newRow("a frameless window") << qint64(42) << "Form1" << qint64(5)
                                        << QRect(483, 375, 313, 34) << QRect(483, 375, 313, 34);
    // Pid 43 finds window 9 although window 6 bears the same title, so the pid is matched and not
    // only the title.
    QTest::newRow("another process's window of that title")
        << qint64(43) << "Tavlo" << qint64(9) << QRect(0, 0, 10, 10) << QRect(0, 0, 10, 10);
    // Titles are compared whole, so "Tavlo <2>" matches no window. An id of 0 marks a row that
    // expects no window at all.
    QTest::newRow("no window of that title") << qint64(42) << "Tavlo <2>" << qint64(0) << QRect()
                                             << QRect();
    QTest::newRow("no window of that process") << qint64(44) << "Tavlo" << qint64(0) << QRect()
                                               << QRect();
}

void TestSwayIpc::a_window_is_found_by_pid_and_title()
{
    QFETCH(qint64, pid);
    QFETCH(QString, title);
    QFETCH(qint64, id);
    QFETCH(QRect, frame);
    QFETCH(QRect, inside);

    const std::optional<SwayWindow> window =
        find_sway_window(QJsonDocument::fromJson(TREE).object(), pid, title);
    // An expected id of 0 stands for no window found; only then does has_value() have to be false.
    QCOMPARE(window.has_value(), id != 0);
    if (!window)
        return;
    QCOMPARE(window->id, id);
    QCOMPARE(window->frame, frame);
    QCOMPARE(window->inside, inside);
    // The workspace's area, less the bar sway keeps at the top.
    QCOMPARE(window->area, QRect(0, 30, 1280, 770));
}

void TestSwayIpc::a_request_and_its_answer_are_framed_as_sway_frames_them()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QString socket = runtime.filePath("sway-ipc.sock");
    FakeSway sway(socket, 0, R"([{"success": true}])");
    QVERIFY(sway.listening());

    const QByteArray command = "[con_id=6] move absolute position 0 62";
    // RunCommand goes out with type 0, as the comparison below shows, and the JSON answer is
    // handed back parsed.
    const QJsonDocument answer = ask_sway(socket, SwayRequest::RunCommand, command, 5000);
    // asked() waits for the fake to finish before comparing. The request must match byte for byte,
    // header included.
    QCOMPARE(sway.asked(), message(0, command));
    QVERIFY(answer.array().first().toObject().value("success").toBool());
}

void TestSwayIpc::an_answer_of_another_kind_is_no_answer()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QString socket = runtime.filePath("sway-ipc.sock");
    // The fake answers with type 1 whatever it was asked. A GetTree request, type 4 on the wire,
    // therefore gets a reply of the wrong type. ask_sway must refuse it even though its payload is
    // valid JSON.
    FakeSway sway(socket, 1, "[]");
    QVERIFY(sway.listening());
    QVERIFY(ask_sway(socket, SwayRequest::GetTree, {}, 5000).isNull());
    // An empty payload still goes out with a full 14-byte header and a length of 0.
    QCOMPARE(sway.asked(), message(4, {}));
}

void TestSwayIpc::no_sway_is_no_answer()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    // A path where nothing listens and an empty path both give a null document, not an error or a
    // hang.
    QVERIFY(ask_sway(runtime.filePath("sway-ipc.sock"), SwayRequest::GetTree, {}, 5000).isNull());
    QVERIFY(ask_sway({}, SwayRequest::GetTree, {}, 5000).isNull());
}

void TestSwayIpc::a_silent_sway_is_no_answer()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    // The socket listens, but no answer is expected from it.
    const ListeningSocket silent(runtime.filePath("sway-ipc.sock"));
    QVERIFY(silent.listening());
    // Only this test waits on a socket that never answers, and only it passes 200 instead of 5000.
    QVERIFY(ask_sway(runtime.filePath("sway-ipc.sock"), SwayRequest::GetTree, {}, 200).isNull());
}

QTEST_MAIN(TestSwayIpc)
#include "tst_sway_ipc.moc"
