#pragma once

#include "support/announcement_recorder.h"
#include "support/message_recorder.h"
#include "support/stacked_source.h"
#include "ui/game.h"

#include <QTest>

// A started game with a stacked deck, recorded messages and announcements.
struct TestGame
{
    StackedSource random;
    MessageRecorder messages;
    AnnouncementRecorder announcements;
    Game game{random, messages, &announcements};

    Tavlo& tavlo() { return game.tavlo; }
    Module1& state() { return game.round.state; }
    RevealWindow& vitra() { return game.vitra.get(); }

    // Clicks as the player does: a hidden button takes no click.
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void deal(const QStringList& player, const QStringList& dealer = {})
    {
        random.stack_hands(player, dealer);
        click(tavlo().Command1);
    }
    void hit() { click(tavlo().Command2); }
    void stand() { click(tavlo().Command3); }
};

// The length a window or control really takes when asked for this many twips.
inline float on_screen(float twips)
{
    return to_twips(to_pixels(twips));
}
