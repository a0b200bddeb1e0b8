#include "reward/reveal_window.h"

#include "toolkit/taskbar_hint.h"
#include "toolkit/twips.h"

#include <QCloseEvent>

RevealWindow::RevealWindow()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , telka(this)
{
    // The design caption: no caption bar shows it, and the window keeps out of
    // the taskbar and the window switcher, so the main window alone is "Tavlo"
    // and no window manager numbers two equal captions. A screen reader says
    // the accessible name instead, never "Form1".
    setWindowTitle(QStringLiteral("Form1"));
    setAccessibleName(QStringLiteral("Награда"));
    keep_out_of_taskbar(*this);
    telka.setGeometry(to_pixels(360, 0, 3855, 735));
    telka.setAccessibleName(QStringLiteral("Картина"));
    set_outer_width(*this, DESIGN_WIDTH);
    set_outer_height(*this, DESIGN_HEIGHT);
}

void RevealWindow::closeEvent(QCloseEvent* event)
{
    // The window has no close box, yet the window system's keyboard close can
    // reach it: it stays while the game goes on. The game unloads it itself,
    // without a close.
    event->ignore();
}
