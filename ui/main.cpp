#include "cards/random_source.h"
#include "toolkit/message_box.h"
#include "toolkit/picture_formats.h"
#include "toolkit/qt_translation.h"
#include "toolkit/platform_choice.h"
#include "toolkit/session_bus.h"
#include "toolkit/start_facts.h"
#include "toolkit/window_system_check.h"
#include "ui/game.h"
#include "ui/window_icon.h"

#include <QApplication>
#include <QIcon>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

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
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
           || wayland_comes_first(qEnvironmentVariable("WAYLAND_DISPLAY"),
                                  qEnvironmentVariable("XDG_SESSION_TYPE"));
}

// Where the windows go through sway's IPC, they still go natively; see
// toolkit/platform_choice.h for why each desktop gets what it gets.
std::optional<QString> choose_window_platform()
{
    switch (choose_platform(gather_desktop_facts())) {
    case Platform::XWayland:
        qputenv("QT_QPA_PLATFORM", "xcb");
        break;
    case Platform::NoneAnswers: {
        // Qt would wait on the compositor for ever.
        StartFacts facts = gather_start_facts();
        for (PlatformFacts& platform : facts.platforms)
            platform.display_silent = platform.server == PlatformFacts::Server::Wayland;
        return failure_line(facts);
    }
    case Platform::AsQtChooses:
    case Platform::WaylandPlacedBySway:
        break;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[])
{
    // Without this, Qt would abort with a core dump and several lines of advice.
    if (!display_available())
        return fail(QStringLiteral("no display to open the game on (DISPLAY and WAYLAND_DISPLAY are unset)"));

    if (const std::optional<QString> failure = choose_window_platform())
        return fail(*failure);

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
