#include "cards/random_source.h"
#include "toolkit/fonts.h"
#include "toolkit/message_box.h"
#include "toolkit/qt_translation.h"
#include "ui/game.h"
#include "ui/window_icon.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

namespace {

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
    if (!display_available()) {
        std::fputs("tavlo: no display to open the game on (DISPLAY and WAYLAND_DISPLAY are unset)\n",
                   stderr);
        return EXIT_FAILURE;
    }

    FontConfigPreload font_config;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tavlo"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.tavlo.Tavlo"));
    QApplication::setWindowIcon(window_icon());
    const QtTranslation russian_qt_texts;

    ClockSeededSource random;
    ModalMessageBox messages;
    font_config.wait();
    Game game(random, messages);
    return app.exec();
}
