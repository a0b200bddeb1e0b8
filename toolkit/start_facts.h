#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What can be known of the window system Qt failed to open windows on,
// gathered only after it has failed, so that a start that works pays nothing.

// What one platform Qt tried needs, and whether that is there.
struct PlatformFacts
{
    // How Qt names it: "xcb", "wayland", "offscreen".
    QString name;
    // A plugin in Qt's plugin folders answers to that name.
    bool plugin_found = false;
    enum class Server { NotNeeded, X11, Wayland };
    // The display server it connects to, if any, and the name it was given
    // there (DISPLAY, WAYLAND_DISPLAY); empty where that is unset.
    Server server = Server::NotNeeded;
    QString display;
    // A connection to that display server could be opened.
    bool display_answers = false;
    // A Wayland compositor took the connection and then said nothing for as
    // long as it was given.
    bool display_silent = false;
};

struct StartFacts
{
    // In the order Qt tries them.
    QList<PlatformFacts> platforms;
};

// What stopped the window system from opening, in one line and the words of
// the set-up it needs ("no X server at display ":1""), from the facts alone.
QString failure_line(const StartFacts& facts);

// Whether that line says all there is to say: false where some platform had
// everything it needs and still would not start, which only Qt's own words
// can explain.
bool failure_explained(const StartFacts& facts);

// Whether the program is on Wayland: WAYLAND_DISPLAY names a compositor, or
// the session says it is a Wayland one (its compositor is then at
// "wayland-0"). An empty WAYLAND_DISPLAY names none: Qt tries Wayland with
// it and fails at once, as libwayland connects to no socket by that name.
// This is what "on Wayland" means everywhere in the program.
bool wayland_comes_first(const QString& wayland_display, const QString& session_type);

// The platforms Qt tries, in order: those QT_QPA_PLATFORM names (each up to
// its arguments); without it, Wayland first where the session says so, then X.
QStringList platforms_asked_for(const QString& qt_qpa_platform, const QString& wayland_display,
                                const QString& session_type);

// The folders Qt looks for platform plugins in, beside `plugins_path`, its
// own: QT_QPA_PLATFORM_PLUGIN_PATH and those under QT_PLUGIN_PATH.
QStringList platform_plugin_folders(const QString& platform_plugin_path,
                                    const QString& plugin_path, const QString& plugins_path);

// A plugin in one of `folders` declares the platform `name`. It reads the
// plugins' declarations; none is loaded.
bool has_platform_plugin(const QString& name, const QStringList& folders);

// A connection to the X server at `display` (DISPLAY's form) can be opened
// and is accepted; an empty name is DISPLAY unset.
bool x_server_answers(const QString& display);

// A Wayland compositor listens on the socket `wayland_display` names, as its
// clients find it: an absolute path, or a name in `runtime_dir`, "wayland-0"
// where the name is empty.
bool wayland_compositor_answers(const QString& wayland_display, const QString& runtime_dir);

// The facts of this process's environment.
StartFacts gather_start_facts();
