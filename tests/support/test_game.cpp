/*
 * Drives the game as the player does, by mouse clicks on its buttons after stacking the deck, and
 * reduces everything a click could change to a list of strings, so two snapshots compare equal
 * only if nothing changed.
 */
#include "support/test_game.h"

#include <QTest>

void TestGame::click(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

void TestGame::deal(const QStringList& player, const QStringList& dealer)
{
    random.stack_hands(player, dealer);
    click(tavlo().Command1);
}

void TestGame::end_round()
{
    if (in_play())
        stand();
}

QStringList TestGame::snapshot()
{
    QStringList seen;
    for (QLineEdit* box : {tavlo().txt_ig_och, tavlo().txt_vr_och, tavlo().txt_ig_schet,
                           tavlo().txt_vr_schet})
        seen << box->text();
    for (QWidget* button : {static_cast<QWidget*>(tavlo().Command1),
                            static_cast<QWidget*>(tavlo().Command2),
                            static_cast<QWidget*>(tavlo().Command3)})
        seen << QString::number(button->isVisible());
    QString cards;
    // One string with two digits per hand slot, the player's card visibility then the dealer's, so
    // a single entry covers every card on the table.
    for (int i = 0; i < HAND_SLOTS; ++i)
        cards += QString::number(tavlo().ig[i]->isVisible()) + QString::number(tavlo().vr[i]->isVisible());
    seen << cards;
    seen << QString::number(outer_width(tavlo())) << QString::number(outer_width(vitra()))
         << QString::number(outer_height(vitra())) << QString::number(game.reveal.pic_index);
    seen << QString::number(state().ig_wins) << QString::number(state().vr_wins)
         << state().ig_last.text();
    return seen;
}
