#include "cards/random_source.h"
#include "toolkit/message_box.h"
#include "toolkit/picture_formats.h"
#include "toolkit/qt_translation.h"
#include "toolkit/session_bus.h"
#include "toolkit/wayland_decorations.h"
#include "toolkit/window_system_check.h"
#include "ui/game.h"
#include "ui/window_icon.h"

#include <QApplication>
#include <QIcon>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// The name the game goes by on the command line: its messages start with it.
constexpr char PROGRAM[] = "tavlo";

// How long a bus may take to answer before the game goes on without it: a
// bus that answers at all does so within milliseconds.
constexpr std::chrono::milliseconds BUS_WAIT{1000};

// One line on stderr, as a command-line program says what went wrong.
void say(const QString& what)
{
    std::fprintf(stderr, "%s: %s\n", PROGRAM, qPrintable(what));
}

int fail(const QString& why)
{
    say(why);
    return EXIT_FAILURE;
}

bool display_available()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    // Without this, Qt would abort with a core dump and several lines of advice.
    if (!display_available())
        return fail(QStringLiteral("no display to open the game on (DISPLAY and WAYLAND_DISPLAY are unset)"));

    // A Wayland compositor that draws no frames, as GNOME's, leaves Qt to draw
    // a title bar of its own, with buttons the game has no use for, and
    // places both windows itself, one often over the other. Through XWayland
    // the desktop draws the frame and the windows stand where the game puts
    // them. Whoever names a platform keeps it.
    const bool on_wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                            || qgetenv("XDG_SESSION_TYPE") == "wayland";
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && on_wayland
        && !qEnvironmentVariableIsEmpty("DISPLAY") && !wayland_compositor_draws_frames())
        qputenv("QT_QPA_PLATFORM", "xcb");

    // Qt would wait minutes, without a word, for a session bus or an
    // accessibility bus that takes connections and never answers.
    if (give_up_silent_session_bus(BUS_WAIT))
        say(QStringLiteral("the session bus does not answer; going on without it"));

    // A display that does not answer becomes one line and status 1 too.
    WindowSystemCheck window_system(QString::fromLatin1(PROGRAM));
    QApplication app(argc, argv);
    window_system.end();
    if (give_up_silent_accessibility_bus(BUS_WAIT))
        say(QStringLiteral("the accessibility bus does not answer; going on without it"));
    QApplication::setApplicationName(QString::fromLatin1(PROGRAM));
    QApplication::setDesktopFileName(QStringLiteral(TAVLO_APP_ID));
    QApplication::setWindowIcon(window_icon());
    const QtTranslation russian_qt_texts(QStringLiteral("qtbase_ru"));

    // Checked before any window opens: without a decoder the game would
    // show blank cards and pictures and never say why.
    if (const QString missing = missing_picture_decoder(); !missing.isEmpty())
        return fail(QStringLiteral("cannot show the cards and pictures: ") + missing);

    ClockSeededSource random;
    ModalMessageBox messages(QStringLiteral("Tavlo"));
    Game game(random, messages);
    return app.exec();
}
