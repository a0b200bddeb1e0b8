#pragma once

#include "cards/tagged_value.h"
#include "reward/picture_store.h"
#include "reward/reveal_window.h"
#include "toolkit/loadable.h"
#include "toolkit/twips.h"

#include <QSize>

#include <cstdint>

class MessageBox;

// The reward window at its largest, in pixels: as wide as the widest picture,
// and as tall as a picture can grow before a deal moves on from it.
QSize largest_reward();

// The reward: the reveal window's height grows with the player's wins and
// shrinks with his losses; a picture fully shown gives way to the next one.
// It goes by the game's own names; a key:
//   the reward      the idea: a picture shown more with every win
//   Reveal          the rules that grow and shrink it (this class), and its
//                   steps reveal_open, reveal_on_deal, reveal_on_bust,
//                   reveal_on_settle, built on reveal_grow and reveal_shrink
//   vitra           the reward window itself, frameless (RevealWindow)
//   telka           the image view in it that shows the picture
//   girls           the picture store; girl(i) its picture i, 0..10
//   pic_index       which picture the sequence is on
//   pic_width, pic_height  that picture's size, recorded at the last deal
class Reveal
{
public:
    static constexpr float START_HEIGHT = 213;  // a new picture's height; the floor at a deal and a bust
    static constexpr float RAISE_BELOW = 250;   // a stood round first raises a lower window...
    static constexpr float RAISED_HEIGHT = 300; // ...to this height
    static constexpr float WIN_DIVISOR = 10;    // a win adds a tenth of the picture's width
    static constexpr float LOSS_DIVISOR = 20;   // a loss takes away a twentieth

    Reveal(Loadable<RevealWindow>& vitra, Loadable<PictureStore>& girls, MessageBox& messages);

    void reveal_open();
    void reveal_grow();
    void reveal_shrink();
    void reveal_on_deal(bool golden);
    void reveal_on_bust();
    void reveal_on_settle(bool player_won);

    std::int16_t pic_index = 0;
    TaggedValue pic_width;           // empty until the first deal records it
    std::int16_t pic_height = 0;

private:
    float height() { return outer_height(*vitra_); }
    void set_height(float twips) { set_outer_height(*vitra_, twips); }
    void show_picture();

    Loadable<RevealWindow>& vitra_;
    Loadable<PictureStore>& girls_;
    MessageBox& messages_;
};
