#pragma once

#include "cards/card_store.h"
#include "reward/picture_store.h"
#include "reward/reveal.h"
#include "reward/reveal_window.h"
#include "round/round.h"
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
    Game(RandomSource& random, MessageBox& messages);

    void Form_Load();
    void Form_Unload();
    void About_Click();
    void Exit_Click();

    Loadable<CardStore> kards;
    Loadable<PictureStore> girls;
    Loadable<RevealWindow> vitra;
    Reveal reveal;
    Tavlo tavlo;
    Round round;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MessageBox& messages_;
};
