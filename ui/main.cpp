#include "cards/random_source.h"
#include "toolkit/message_box.h"
#include "toolkit/picture_formats.h"
#include "toolkit/qt_translation.h"
#include "toolkit/wayland_decorations.h"
#include "toolkit/window_system_check.h"
#include "ui/game.h"
#include "ui/window_icon.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

namespace {

// The name the game goes by on the command line: its messages start with it.
constexpr char PROGRAM[] = "tavlo";

// One line on stderr, as a command-line program says why it stopped.
int fail(const QString& why)
{
    std::fprintf(stderr, "%s: %s\n", PROGRAM, qPrintable(why));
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

    // A display that does not answer becomes one line and status 1 too.
    WindowSystemCheck window_system(QString::fromLatin1(PROGRAM));
    QApplication app(argc, argv);
    window_system.end();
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
