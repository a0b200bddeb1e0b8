#include "ui/game.h"

#include "toolkit/message_box.h"
#include "toolkit/screen_place.h"
#include "toolkit/twips.h"

#include <QCoreApplication>
#include <QEvent>

#ifndef TAVLO_CONTACT_EMAIL
#error "TAVLO_CONTACT_EMAIL is set by the build"
#endif

Game::Game(RandomSource& random, MessageBox& messages, Announcer* announcer)
    : reveal(vitra, girls, messages)
    , round(tavlo.table(), kards, random, reveal)
    , messages_(messages)
    , announcer_(announcer ? *announcer : screen_reader_)
{
    connect(tavlo.Command1, &QPushButton::clicked, this,
            [this] { play(Click::Deal, &Round::Command1_Click); });
    connect(tavlo.Command2, &QPushButton::clicked, this,
            [this] { play(Click::Hit, &Round::Command2_Click); });
    connect(tavlo.Command3, &QPushButton::clicked, this,
            [this] { play(Click::Stand, &Round::Command3_Click); });
    connect(tavlo.About, &QAction::triggered, this, [this] { About_Click(); });
    connect(tavlo.Exit, &QAction::triggered, this, [this] { Exit_Click(); });
    connect(&tavlo, &Tavlo::unloading, this, [this] { Form_Unload(); });
    // A quit from the session (log-out) closes the main window like any other close.
    QCoreApplication::instance()->installEventFilter(this);

    Form_Load();
    // The frame touches the screen's left edge, level with the reward window's
    // top; on a screen too small for that, it moves up just as far as it must.
    place_on_screen(tavlo, QPoint(0, to_pixels(930)));
    tavlo.show();
    tavlo.activateWindow();
}

void Game::Form_Load()
{
    kards.load();
    reveal.pic_index = 0;
    reveal.reveal_open();
}

void Game::Form_Unload()
{
    kards.unload();
    girls.unload();
    vitra.unload();
}

void Game::play(Click click, void (Round::*handler)())
{
    const TableSight before = look_at(tavlo.table());
    (round.*handler)();
    announcer_.announce(narration(click, before, look_at(tavlo.table())));
}

void Game::About_Click()
{
    messages_.show(QStringLiteral("Это изделие придумал и реализовал Kremnik, предложения, "
                                  "пожелания рад буду получить на ")
                   + QStringLiteral(TAVLO_CONTACT_EMAIL)
                   + QStringLiteral(" Надеюсь вам понравилось"));
}

void Game::Exit_Click()
{
    Form_Unload();
    // Closing runs Form_Unload again, which finds nothing left to unload.
    tavlo.close();
}

bool Game::eventFilter(QObject* watched, QEvent* event)
{
    // Qt answers a quit by closing every window in turn; the main window goes
    // first, so the windows it unloads are gone before Qt would reach them.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit
        && tavlo.isVisible())
        tavlo.close();
    return false;
}
