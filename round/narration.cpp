#include "round/narration.h"

#include "round/rules.h"
#include "toolkit/image_view.h"

namespace {

QStringList cards_in_sight(const std::array<ImageView*, HAND_SLOTS>& row)
{
    // A slot names its card only while the player can see it.
    QStringList names;
    for (const ImageView* slot : row)
        if (const QString name = slot->spoken_name(); !name.isEmpty())
            names << name;
    return names;
}

// "1 очко", "3 очка", "19 очков", "21 очко".
QString points(int n)
{
    const int tens = n % 100;
    const int units = n % 10;
    const char* word = "очков";
    if (units == 1 && tens != 11)
        word = "очко";
    else if (units >= 2 && units <= 4 && (tens < 12 || tens > 14))
        word = "очка";
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(word));
}

// A box as it reads: a number of points, or whatever text it holds.
QString points_in(const QString& box)
{
    bool number = false;
    const int n = box.toInt(&number);
    return number ? points(n) : box;
}

// A wins box still showing its caption has counted nothing yet.
QString wins_in(const QString& box)
{
    bool number = false;
    box.toInt(&number);
    return number ? box : QStringLiteral("0");
}

bool same_number(const QString& a, const QString& b)
{
    bool a_number = false;
    bool b_number = false;
    return a.toInt(&a_number) == b.toInt(&b_number) && a_number && b_number;
}

// The end of a round: the dealer's cards and points, the winner, the wins.
QString round_over(const TableSight& before, const TableSight& after)
{
    QString winner;
    if (wins_in(after.player_wins) != wins_in(before.player_wins))
        winner = QStringLiteral("Вы выиграли.");
    else if (same_number(after.player_points, after.dealer_points))
        winner = QStringLiteral("Ничья, выиграл сдающий.");
    else
        winner = QStringLiteral("Выиграл сдающий.");
    return QStringLiteral("Карты сдающего: %1. %2. %3 Победы: ваши %4, сдающего %5.")
        .arg(after.dealer_cards.join(QStringLiteral(", ")), points_in(after.dealer_points), winner,
             wins_in(after.player_wins), wins_in(after.dealer_wins));
}

QString after_deal(const TableSight& after)
{
    const QString hand = QStringLiteral("Ваши карты: %1. %2.")
                             .arg(after.player_cards.join(QStringLiteral(", ")),
                                  points_in(after.player_points));
    if (after.in_play)
        return hand;
    return hand + QStringLiteral(" Золотое очко, кон окончен без победителя.");
}

QString after_hit(const TableSight& before, const TableSight& after)
{
    const QStringList drawn = after.player_cards.mid(before.player_cards.size());
    const QString card = QStringLiteral("Карта: %1.").arg(drawn.join(QStringLiteral(", ")));
    if (!after.player_points.startsWith(BUST_LINE))
        return card + QLatin1Char(' ') + points_in(after.player_points) + QLatin1Char('.');
    // The box's line is the game's own, typo and all; spoken, a bust is said plainly.
    const QString total = after.player_points.mid(BUST_LINE.size());
    return card + QStringLiteral(" Перебор: ") + points_in(total) + QStringLiteral(". ")
           + round_over(before, after);
}

} // namespace

TableSight look_at(const CardTable& table)
{
    TableSight sight;
    sight.player_cards = cards_in_sight(table.ig);
    sight.dealer_cards = cards_in_sight(table.vr);
    sight.player_points = table.txt_ig_och.text();
    sight.dealer_points = table.txt_vr_och.text();
    sight.player_wins = table.txt_ig_schet.text();
    sight.dealer_wins = table.txt_vr_schet.text();
    sight.in_play = table.Command2.isVisible();
    return sight;
}

QString narration(Click click, const TableSight& before, const TableSight& after)
{
    switch (click) {
    case Click::Deal:
        return after_deal(after);
    case Click::Hit:
        return after_hit(before, after);
    case Click::Stand:
        return round_over(before, after);
    }
    return {};
}
