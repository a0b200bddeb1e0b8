#include "ui/game.h"

#include "toolkit/message_box.h"
#include "toolkit/screen_place.h"
#include "ui/design_places.h"

#include <QApplication>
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

    // Placed before either shows, so that neither jumps. Nothing moves them
    // later, so they start where neither can cover the other at its largest.
    place_side_by_side(
        tavlo, [&table = tavlo] { return largest_table(table); }, table_design_place(), *vitra,
        [] { return largest_reward(); }, reward_design_place());
    Form_Load();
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

bool Game::begin_click()
{
    if (clicking_ || close_after_click_)
        return false;
    clicking_ = true;
    return true;
}

void Game::end_click()
{
    clicking_ = false;
    if (close_after_click_)
        tavlo.close();
}

void Game::close_after_click()
{
    close_after_click_ = true;
    if (QWidget* box = QApplication::activeModalWidget())
        box->close();
}

void Game::play(Click click, void (Round::*handler)())
{
    if (!begin_click())
        return;
    const TableSight before = look_at(tavlo.table());
    // The last round's words may name cards this click hides, and a message
    // box inside it may let a screen reader walk the window meanwhile.
    announcer_.hush();
    (round.*handler)();
    announcer_.announce(narration(click, before, look_at(tavlo.table())));
    end_click();
}

void Game::About_Click()
{
    if (!begin_click())
        return;
    messages_.show(QStringLiteral("Это изделие придумал и реализовал Kremnik, предложения, "
                                  "пожелания рад буду получить на ")
                   + QStringLiteral(TAVLO_CONTACT_EMAIL)
                   + QStringLiteral(" Надеюсь вам понравилось"));
    end_click();
}

void Game::Exit_Click()
{
    if (clicking_) {
        close_after_click();
        return;
    }
    Form_Unload();
    // Closing runs Form_Unload again, which finds nothing left to unload.
    tavlo.close();
}

bool Game::eventFilter(QObject* watched, QEvent* event)
{
    // A quit or a close in the middle of a click waits for it to end; the
    // close that ends the game then quits as any last close does.
    const bool quit = watched == QCoreApplication::instance() && event->type() == QEvent::Quit;
    const bool close = watched == &tavlo && event->type() == QEvent::Close;
    if (clicking_ && (quit || close)) {
        close_after_click();
        event->ignore();
        return true;
    }
    // Qt answers a quit by closing every window in turn; the main window goes
    // first, so the windows it unloads are gone before Qt would reach them.
    if (quit && tavlo.isVisible())
        tavlo.close();
    return false;
}
