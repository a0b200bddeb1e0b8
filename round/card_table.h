#pragma once

#include "toolkit/image_view.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <array>

// Card-slot geometry in twips.
inline constexpr float CARD_STEP = 1320;   // from one card column to the next
inline constexpr float CARD_WIDTH = 1215;  // a slot shows the top-left 81 x 97 pixels of a face
inline constexpr float CARD_HEIGHT = 1455;
inline constexpr float DEAL_WIDTH = 2685;  // the main window's outer width after a deal: two columns
inline constexpr int HAND_SLOTS = 9;
// The main window's outer width at its widest: a deal's two columns and one
// more for each card up to the ninth, by Hit or by the dealer's draw.
inline constexpr float WIDEST_TABLE = DEAL_WIDTH + (HAND_SLOTS - 2) * CARD_STEP;

// The controls of the main window that a round works on. Their names are
// the game's own, short Russian words in Latin letters; a key:
//   ig        the player's (игрок, the player)
//   vr        the dealer's: the computer that deals and plays against him
//   ig(i)     the player's card slot i, left to right; vr(i) the dealer's
//   txt_      a text box
//   och       points (очки): the hand's current total, or the bust line
//   schet     the score (счёт): rounds won in this run
//   Command1  Deal, "Сдача"; Command2 Hit, "Ещё"; Command3 Stand, "Всё"
//             (the buttons keep their designer's names)
// So txt_ig_och is the player's points box and txt_vr_schet the dealer's wins.
struct CardTable
{
    QWidget& window;
    std::array<ImageView*, HAND_SLOTS> ig;  // the player's cards
    std::array<ImageView*, HAND_SLOTS> vr;  // the dealer's cards
    QLineEdit& txt_ig_och;                  // current points
    QLineEdit& txt_vr_och;
    QLineEdit& txt_ig_schet;                // wins
    QLineEdit& txt_vr_schet;
    QPushButton& Command1;                  // Deal
    QPushButton& Command2;                  // Hit
    QPushButton& Command3;                  // Stand
};
