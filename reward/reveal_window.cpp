#include "reward/reveal_window.h"

#include "toolkit/screen_place.h"
#include "toolkit/twips.h"

#include <QCloseEvent>

RevealWindow::RevealWindow()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , telka(this)
{
    // Its only caption is the one a taskbar shows.
    setWindowTitle(QStringLiteral("Tavlo"));
    telka.setGeometry(to_pixels(360, 0, 3855, 735));
    telka.setAccessibleName(QStringLiteral("Картина"));
    set_outer_width(*this, 4695);
    set_outer_height(*this, 510);
    place_on_screen(*this, QPoint(to_pixels(5550), to_pixels(930)));
}

void RevealWindow::closeEvent(QCloseEvent* event)
{
    // The window has no close box, yet the window system's keyboard close can
    // reach it: it stays while the game goes on. The game unloads it itself,
    // without a close.
    event->ignore();
}
