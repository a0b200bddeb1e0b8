#pragma once

#include "support/announcement_recorder.h"
#include "support/message_recorder.h"
#include "support/stacked_source.h"
#include "toolkit/twips.h"
#include "ui/game.h"

#include <QPushButton>
#include <QStringList>

// A started game with a stacked deck, recorded messages and recorded
// announcements: the fixture of the tests, the soak and the benchmarks.
struct TestGame
{
    explicit TestGame(std::uint64_t seed = 12345) : random(seed) {}

    StackedSource random;
    MessageRecorder messages;
    AnnouncementRecorder announcements;
    Game game{random, messages, &announcements};

    Tavlo& tavlo() { return game.tavlo; }
    Module1& state() { return game.round.state; }
    RevealWindow& vitra() { return game.vitra.get(); }

    // A round is in play while Hit is on offer.
    bool in_play() const { return game.tavlo.Command2->isVisible(); }

    // Clicks as the player does, with the mouse: a hidden button takes no click.
    void click(QPushButton* button);
    void deal(const QStringList& player, const QStringList& dealer = {});
    void hit() { click(tavlo().Command2); }
    void stand() { click(tavlo().Command3); }
    // Stands if a round is in play, so that Deal is on offer again.
    void end_round();

    // All that a click could change, as the player sees it and as the game
    // keeps it, to tell whether something changed it.
    QStringList snapshot();
};

// The length a window or control really takes when asked for this many twips.
inline float on_screen(float twips)
{
    return to_twips(to_pixels(twips));
}
