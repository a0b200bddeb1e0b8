#pragma once

#include "cards/card_store.h"
#include "reward/picture_store.h"
#include "reward/reveal.h"
#include "reward/reveal_window.h"
#include "round/narration.h"
#include "round/round.h"
#include "toolkit/announcer.h"
#include "toolkit/loadable.h"
#include "ui/tavlo.h"

#include <QObject>

class MessageBox;
class RandomSource;

// The program: it owns the windows, the picture stores and the game state for
// the whole run. Making one starts the game; it ends when the main window closes.
class Game : public QObject
{
public:
    // Without an announcer of its own the game speaks through the screen reader.
    Game(RandomSource& random, MessageBox& messages, Announcer* announcer = nullptr);

    // Handlers are named after what they answer, control then event:
    // Form_Load and Form_Unload when the main window opens and closes, the
    // menu's About and Exit when they are chosen.
    void Form_Load();
    void Form_Unload();
    void About_Click();
    void Exit_Click();

    Loadable<CardStore> kards;     // the card faces, by face name ("p6".."cT")
    Loadable<PictureStore> girls;  // the reward pictures (reward/reveal.h has the key)
    Loadable<RevealWindow> vitra;  // the reward window
    Reveal reveal;
    Tavlo tavlo;                   // the main window: the card table
    Round round;                   // the round's state, Module1, and its handlers

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs a round's click, then tells the player what it changed on the table.
    void play(Click click, void (Round::*handler)());

    // One click at a time: a click that reaches the game while another runs
    // (an accessibility client's press, or one queued while a message box
    // was up) is dropped, and a close that comes meanwhile waits for the
    // click to end. A click starts only if begin_click() says so, and ends
    // with end_click().
    bool begin_click();
    void end_click();
    // Closes the game once the running click has ended; any message box it
    // has up is closed first, so that the click can end.
    void close_after_click();

    MessageBox& messages_;
    bool clicking_ = false;
    bool close_after_click_ = false;
    // In the card table itself: it has no layout that a notice showing would stir.
    ScreenReaderAnnouncer screen_reader_{*tavlo.client};
    Announcer& announcer_;
};
