#include "toolkit/window_system_check.h"

#include "toolkit/start_facts.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QList>

#include <atomic>
#include <cstdio>
#include <mutex>

#include <unistd.h>
#include <xcb/xcb.h>

namespace {

struct HeldMessage
{
    QtMsgType type;
    QByteArray file;
    QByteArray function;
    QByteArray category;
    int line;
    QString text;
};

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text);
void watch(QtMsgType type, const QMessageLogContext& context, const QString& text);

bool ours(QtMessageHandler handler)
{
    return handler == hold || handler == watch;
}

// The handler that was there before ours; never one of ours, so that no
// message can come back to us.
QtMessageHandler usual_handler = nullptr;
QString program_name;
// Qt's X connection reads events on a thread of its own, which may log too.
std::mutex held_lock;
QList<HeldMessage> held;
std::atomic<xcb_connection_t*> x_connection = nullptr;
// Set while one of our handlers runs on this thread: whatever it calls that
// logs in turn is not handled again.
thread_local bool handling = false;

class Handling
{
public:
    Handling() { handling = true; }
    ~Handling() { handling = false; }
    Handling(const Handling&) = delete;
    Handling& operator=(const Handling&) = delete;
};

[[noreturn]] void fail(const QString& what, const QStringList& reasons = {})
{
    QString text = program_name + QStringLiteral(": ") + what + QLatin1Char('\n');
    for (const QString& reason : reasons)
        text += reason + QLatin1Char('\n');
    std::fputs(text.toLocal8Bit().constData(), stderr);
    // Nothing else is printed, and no core is dumped: the set-up is at fault,
    // not the program.
    _exit(1);
}

QMessageLogContext context_of(const HeldMessage& message)
{
    const auto text = [](const QByteArray& bytes) { return bytes.isNull() ? nullptr : bytes.constData(); };
    return {text(message.file), message.line, text(message.function), text(message.category)};
}

// What Qt said while it started, as it would have shown it, and then the
// message at hand, if any: where the facts cannot tell what failed, only
// Qt's own words can.
QStringList held_lines(const QMessageLogContext* context = nullptr, QtMsgType type = QtDebugMsg,
                       const QString& text = {})
{
    QStringList lines;
    {
        const std::lock_guard<std::mutex> lock(held_lock);
        for (const HeldMessage& message : std::as_const(held))
            lines << qFormatLogMessage(message.type, context_of(message), message.text);
    }
    if (context)
        lines << qFormatLogMessage(type, *context, text);
    return lines;
}

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (handling)
        return;
    const Handling guard;
    // Qt gives up on opening the window system with a fatal message, the only
    // one it sends while the application is being built.
    if (type == QtFatalMsg) {
        const StartFacts facts = gather_start_facts();
        fail(failure_line(facts),
             failure_explained(facts) ? QStringList() : held_lines(&context, type, text));
    }
    const std::lock_guard<std::mutex> lock(held_lock);
    held.append({type, context.file, context.function, context.category, context.line, text});
}

// Says that the X server went away, and ends the program before Qt or Xlib
// add anything: when the connection is broken, whatever Qt says next is about
// that. (Qt says so on Wayland in one line of its own.)
void watch(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (handling) {
        std::fputs(qPrintable(qFormatLogMessage(type, context, text) + QLatin1Char('\n')), stderr);
        return;
    }
    const Handling guard;
    if (xcb_connection_t* connection = x_connection.load();
        connection && xcb_connection_has_error(connection))
        fail(QStringLiteral("the connection to the X server at \"%1\" broke")
                 .arg(qEnvironmentVariable("DISPLAY")));
    usual_handler(type, context, text);
}

} // namespace

WindowSystemCheck::WindowSystemCheck(const QString& program)
{
    program_name = program;
    const QtMessageHandler previous = qInstallMessageHandler(hold);
    if (!ours(previous))
        usual_handler = previous;
}

WindowSystemCheck::~WindowSystemCheck()
{
    // Only our own handler steps aside; one installed after it stays.
    const QtMessageHandler current = qInstallMessageHandler(usual_handler);
    if (!ours(current))
        qInstallMessageHandler(current);
    x_connection = nullptr;
}

void WindowSystemCheck::end()
{
    // A platform may start and still find nothing to show windows on, as
    // the framebuffer does without a device: Qt says why only in passing.
    if (qGuiApp && !QGuiApplication::primaryScreen())
        fail(QStringLiteral("cannot open a window: the \"%1\" platform found no screen")
                 .arg(QGuiApplication::platformName()),
             held_lines());
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                            : nullptr) {
        x_connection = x11->connection();
        // Qt frees the connection with the application, which may go before
        // the check does.
        qAddPostRoutine([] { x_connection = nullptr; });
    }
    qInstallMessageHandler(watch);
    QList<HeldMessage> replay;
    {
        const std::lock_guard<std::mutex> lock(held_lock);
        replay.swap(held);
    }
    for (const HeldMessage& message : std::as_const(replay))
        usual_handler(message.type, context_of(message), message.text);
}
