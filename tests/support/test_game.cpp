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
