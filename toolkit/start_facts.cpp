/*
 * Builds a one-line account of why Qt could not open its window system. gather_start_facts works
 * out the platforms Qt would try from the environment. For each, it looks for a plugin that
 * declares it, and only where one is found does it try the platform's X server or Wayland socket.
 * failure_line turns each platform's facts into a reason and drops repeats. failure_explained says
 * whether every platform had a lack that those facts name.
 */
#include "toolkit/start_facts.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>

#include <algorithm>
#include <cstring>
#include <optional>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// What one platform lacks, or nothing where it has all it needs.
std::optional<QString> what_is_missing(const PlatformFacts& platform)
{
    // The checks run in this order, so a missing plugin is reported before any display trouble,
    // and a silent compositor is reported before an absent one.
    if (!platform.plugin_found)
        return QStringLiteral("Qt has no %1 platform plugin").arg(quoted(platform.name));
    // An empty name is shown as "wayland-0", the same default that wayland_compositor_answers
    // connects to.
    if (platform.display_silent)
        return QStringLiteral("the Wayland compositor at %1 does not answer")
            .arg(quoted(platform.display.isEmpty() ? QStringLiteral("wayland-0") : platform.display));
    if (!platform.display_answers) {
        switch (platform.server) {
        case PlatformFacts::Server::X11:
            return platform.display.isEmpty()
                       ? QStringLiteral("no X display (DISPLAY is unset)")
                       : QStringLiteral("no X server at display %1").arg(quoted(platform.display));
        case PlatformFacts::Server::Wayland:
            return platform.display.isEmpty()
                       ? QStringLiteral("no Wayland compositor (WAYLAND_DISPLAY is unset)")
                       : QStringLiteral("no Wayland compositor at %1").arg(quoted(platform.display));
        // A platform with no display server, such as "offscreen", lacks nothing once its plugin is
        // found.
        case PlatformFacts::Server::NotNeeded:
            break;
        }
    }
    return std::nullopt;
}

} // namespace

// Reasons keep platform order and are joined with "and". For example, with neither plugin present,
// wayland then xcb give "cannot open a window: Qt has no "wayland" platform plugin and Qt has no
// "xcb" platform plugin".
QString failure_line(const StartFacts& facts)
{
    QStringList missing;
    for (const PlatformFacts& platform : facts.platforms) {
        // Everything it needs is there, and still it would not start.
        const QString reason = what_is_missing(platform).value_or(
            QStringLiteral("the %1 platform would not start").arg(quoted(platform.name)));
        // Equal reasons are kept once, as when QT_QPA_PLATFORM names "xcb;XCB", which both become
        // "xcb".
        if (!missing.contains(reason))
            missing << reason;
    }
    // Reached only with no platforms at all, for example when QT_QPA_PLATFORM holds only
    // separators.
    if (missing.isEmpty())
        missing << QStringLiteral("no platform is named to open it on");
    return QStringLiteral("cannot open a window: ") + missing.join(QStringLiteral(" and "));
}

bool failure_explained(const StartFacts& facts)
{
    // True for an empty list, which failure_line answers with "no platform is named".
    return std::all_of(facts.platforms.begin(), facts.platforms.end(),
                          [](const PlatformFacts& platform) { return what_is_missing(platform).has_value(); });
}

bool wayland_comes_first(const QString& wayland_display, const QString& session_type)
{
    // The session type is compared case-sensitively, so only a lowercase "wayland" counts.
    return !wayland_display.isEmpty() || session_type == QLatin1String("wayland");
}

QStringList platforms_asked_for(const QString& qt_qpa_platform, const QString& wayland_display,
                                const QString& session_type)
{
    // Qt's own order, as Qt 6.4 logs it under qt.qpa.plugin: the variable
    // replaces the session's choice; each entry is a name with arguments after
    // colons, and names are not case-sensitive. Otherwise being on Wayland
    // puts Wayland first, whatever else the session says; X comes last,
    // being Debian's default platform.
    if (!qt_qpa_platform.isEmpty()) {
        QStringList names;
        for (const QString& entry : qt_qpa_platform.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // The name is what comes before the first colon, lowered: "Wayland:foo=1" gives
            // "wayland".
            const QString name =
                entry.split(QLatin1Char(':'), Qt::SkipEmptyParts).value(0).toLower();
            if (!name.isEmpty())
                names << name;
        }
        return names;
    }
    QStringList names;
    // Without QT_QPA_PLATFORM the list always holds "xcb", preceded by "wayland" on Wayland.
    if (wayland_comes_first(wayland_display, session_type))
        names << QStringLiteral("wayland");
    names << QStringLiteral("xcb");
    return names;
}

QStringList platform_plugin_folders(const QString& platform_plugin_path,
                                    const QString& plugin_path, const QString& plugins_path)
{
    // QT_QPA_PLATFORM_PLUGIN_PATH holds the plugins themselves; the other
    // folders hold them in "platforms".
    QStringList folders;
    // The folders keep Qt's search order: QT_QPA_PLATFORM_PLUGIN_PATH, then each QT_PLUGIN_PATH
    // entry, then Qt's own plugin folder.
    if (!platform_plugin_path.isEmpty())
        folders << platform_plugin_path;
    for (const QString& folder : plugin_path.split(QDir::listSeparator(), Qt::SkipEmptyParts))
        folders << QDir(folder).filePath(QStringLiteral("platforms"));
    folders << QDir(plugins_path).filePath(QStringLiteral("platforms"));
    return folders;
}

bool has_platform_plugin(const QString& name, const QStringList& folders)
{
    // A plugin answers to the names it declares, not to its file's name:
    // libqwayland-generic.so is "wayland".
    for (const QString& folder : folders) {
        const QDir dir(folder);
        // Every file is read, not only libraries. A file that carries no Qt plugin metadata yields
        // an empty object and so no keys.
        for (const QString& file : dir.entryList(QDir::Files)) {
            const QJsonObject declared =
                QPluginLoader(dir.filePath(file)).metaData().value(QLatin1String("MetaData")).toObject();
            for (const QJsonValue key : declared.value(QLatin1String("Keys")).toArray())
                if (key.toString().compare(name, Qt::CaseInsensitive) == 0)
                    return true;
        }
    }
    return false;
}

// An empty name returns false without trying to connect.
bool x_server_answers(const QString& display)
{
    if (display.isEmpty())
        return false;
    // libxcb, as Qt's X platform connects: it knows every form a display name
    // takes (local socket, abstract socket, TCP) and the server's
    // authorisation, which a bare socket would not.
    xcb_connection_t* connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

bool wayland_compositor_answers(const QString& wayland_display, const QString& runtime_dir)
{
    // When the name is absolute, QDir::filePath returns it unchanged and the runtime directory
    // plays no part.
    const QString name = wayland_display.isEmpty() ? QStringLiteral("wayland-0") : wayland_display;
    if (!QDir::isAbsolutePath(name) && runtime_dir.isEmpty())
        return false;
    const QByteArray path = QDir(runtime_dir).filePath(name).toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must keep room for a terminating zero. A path that fills it is refused rather than
    // cut.
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    const int socket_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket_fd < 0)
        return false;
    // The socket is blocking and nothing is sent. Success means only that something accepted the
    // connection.
    const bool answers =
        ::connect(socket_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket_fd);
    return answers;
}

// The plugin folders are worked out once and searched for each platform in turn.
StartFacts gather_start_facts()
{
    const QStringList folders =
        platform_plugin_folders(qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"),
                                qEnvironmentVariable("QT_PLUGIN_PATH"),
                                QLibraryInfo::path(QLibraryInfo::PluginsPath));
    StartFacts facts;
    for (const QString& name : platforms_asked_for(qEnvironmentVariable("QT_QPA_PLATFORM"),
                                                   qEnvironmentVariable("WAYLAND_DISPLAY"),
                                                   qEnvironmentVariable("XDG_SESSION_TYPE"))) {
        PlatformFacts platform;
        platform.name = name;
        platform.plugin_found = has_platform_plugin(name, folders);
        // Names beginning with "wayland" also cover variants such as "wayland-egl". Any other name
        // keeps NotNeeded and an empty display.
        if (name == QLatin1String("xcb")) {
            platform.server = PlatformFacts::Server::X11;
            platform.display = qEnvironmentVariable("DISPLAY");
        } else if (name.startsWith(QLatin1String("wayland"))) {
            platform.server = PlatformFacts::Server::Wayland;
            platform.display = qEnvironmentVariable("WAYLAND_DISPLAY");
        }
        // Only a display that a present plugin would have used is worth asking.
        if (platform.plugin_found && platform.server == PlatformFacts::Server::X11)
            platform.display_answers = x_server_answers(platform.display);
        else if (platform.plugin_found && platform.server == PlatformFacts::Server::Wayland)
            platform.display_answers = wayland_compositor_answers(
                platform.display, qEnvironmentVariable("XDG_RUNTIME_DIR"));
        // display_answers stays false where no plugin was found, but what_is_missing reports the
        // missing plugin first.
        facts.platforms << platform;
    }
    return facts;
}
