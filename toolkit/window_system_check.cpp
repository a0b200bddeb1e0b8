#include "toolkit/window_system_check.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <mutex>

#include <unistd.h>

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

QtMessageHandler usual_handler = nullptr;
// Qt's X connection reads events on a thread of its own, which may log too.
std::mutex held_lock;
QList<HeldMessage> held;

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// What stopped one platform plugin, in the words of the set-up it needs.
QString what_is_missing(const QString& platform, bool plugin_found)
{
    if (!plugin_found)
        return QStringLiteral("Qt has no %1 platform plugin").arg(quoted(platform));
    if (platform == QLatin1String("xcb")) {
        const QString display = qEnvironmentVariable("DISPLAY");
        return display.isEmpty() ? QStringLiteral("no X display (DISPLAY is unset)")
                                 : QStringLiteral("no X server at display %1").arg(quoted(display));
    }
    if (platform.startsWith(QLatin1String("wayland"))) {
        const QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
        return display.isEmpty()
                   ? QStringLiteral("no Wayland compositor (WAYLAND_DISPLAY is unset)")
                   : QStringLiteral("no Wayland compositor at %1").arg(quoted(display));
    }
    return QStringLiteral("the %1 platform would not start").arg(quoted(platform));
}

// One line from what Qt said on its way to giving up: it names each platform
// plugin it tried, in order.
QString failure_line(const QString& fatal)
{
    if (!fatal.contains(QLatin1String("platform plugin")))
        return QStringLiteral("tavlo: ") + fatal.section(QLatin1Char('\n'), 0, 0);

    static const QRegularExpression tried(
        QStringLiteral("Could not (find|load) the Qt platform plugin \"([^\"]*)\""));
    QStringList missing;
    for (const HeldMessage& message : held) {
        const QRegularExpressionMatch match = tried.match(message.text);
        if (!match.hasMatch())
            continue;
        const QString reason = what_is_missing(match.captured(2), match.captured(1) == "load");
        if (!missing.contains(reason))
            missing << reason;
    }
    if (missing.isEmpty())
        missing << what_is_missing(QStringLiteral("xcb"), true);
    return QStringLiteral("tavlo: cannot open a window: ") + missing.join(QStringLiteral(" and "));
}

// Says that the X server went away, and ends the program before Qt or Xlib
// add anything. (Qt says so on Wayland in one line of its own.)
void watch(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QLatin1String("The X11 connection broke"))) {
        const QByteArray line = QStringLiteral("tavlo: the connection to the X server at %1 broke\n")
                                    .arg(quoted(qEnvironmentVariable("DISPLAY")))
                                    .toLocal8Bit();
        std::fputs(line.constData(), stderr);
        _exit(1);
    }
    usual_handler(type, context, text);
}

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::lock_guard<std::mutex> lock(held_lock);
    if (type == QtFatalMsg) {
        // Nothing else is printed, and no core is dumped: the set-up is at
        // fault, not the program.
        const QByteArray line = failure_line(text).toLocal8Bit() + '\n';
        std::fputs(line.constData(), stderr);
        _exit(1);
    }
    held.append({type, context.file, context.function, context.category, context.line, text});
}

} // namespace

WindowSystemCheck::WindowSystemCheck()
{
    usual_handler = qInstallMessageHandler(hold);
}

void WindowSystemCheck::end()
{
    qInstallMessageHandler(watch);
    const std::lock_guard<std::mutex> lock(held_lock);
    for (const HeldMessage& message : std::as_const(held)) {
        const auto text = [](const QByteArray& bytes) {
            return bytes.isNull() ? nullptr : bytes.constData();
        };
        const QMessageLogContext context(text(message.file), message.line,
                                         text(message.function), text(message.category));
        usual_handler(message.type, context, message.text);
    }
    held.clear();
}
