#pragma once

#include "round/card_table.h"

#include <QString>
#include <QStringList>

// What a player can see on the card table at a glance.
struct TableSight
{
    QStringList player_cards;  // the names of the cards in sight, left to right
    QStringList dealer_cards;
    QString player_points;     // each box's text as it stands
    QString dealer_points;
    QString player_wins;
    QString dealer_wins;
    bool in_play = false;      // Hit and Stand are offered
};

TableSight look_at(const CardTable& table);

enum class Click { Deal, Hit, Stand };

// What a blind player is told after a click: what a sighted one sees change
// on the table, and nothing more. Cards are named only when in sight.
QString narration(Click click, const TableSight& before, const TableSight& after);
