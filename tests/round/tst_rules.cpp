/*
 * Tests the round rules as pure functions on TaggedValue: counting a hand, the golden hand of two
 * aces, a bust and its line, the dealer's limit and whether it draws, and settling a stood round.
 * Hands are built the way the deck holds them, and totals as 16-bit integers. The last test runs
 * settle over every reachable pair of totals and card counts, against the rule stated directly.
 */
#include "cards/card.h"
#include "round/rules.h"

#include <QTest>

#include <vector>

// The rules of a round as plain values: no window, no deck, no click.

namespace {

// Converts face names to card indices with card_named, each stored as a float.
std::vector<TaggedValue> hand_of(const QStringList& faces)
{
    // Held as the deck holds cards: single-precision card indices.
    std::vector<TaggedValue> hand;
    for (const QString& face : faces)
        hand.push_back(TaggedValue::single(static_cast<float>(card_named(face))));
    return hand;
}

// Wraps a total as a 16-bit integer, the form the rules receive.
TaggedValue points(int value)
{
    return TaggedValue::integer(static_cast<std::int16_t>(value));
}

} // namespace

// Registers Winner so it can be a QTest data column.
Q_DECLARE_METATYPE(Winner)

class TestRules : public QObject
{
    Q_OBJECT

private slots:
    void a_hand_counts_its_cards_data();
    void a_hand_counts_its_cards();
    void only_two_aces_are_the_golden_hand_data();
    void only_two_aces_are_the_golden_hand();
    void over_21_is_a_bust_data();
    void over_21_is_a_bust();
    void the_dealer_draws_to_its_limit_data();
    void the_dealer_draws_to_its_limit();
    void a_stood_round_is_settled_data();
    void a_stood_round_is_settled();
    void every_pair_of_totals_has_the_winner_the_rules_give();
};

void TestRules::a_hand_counts_its_cards_data()
{
    QTest::addColumn<QStringList>("hand");
    QTest::addColumn<int>("total");

    QTest::newRow("no card") << QStringList{} << 0;
    // 6 + 7 + 8 + 9 + 10 = 40.
    QTest::newRow("six to ten count their number") << QStringList{"p6", "k7", "b8", "c9", "p10"} << 40;
    // 2 + 3 + 4 = 9.
    QTest::newRow("jack, queen, king count 2, 3, 4") << QStringList{"pV", "kD", "bK"} << 9;
    QTest::newRow("an ace counts 11") << QStringList{"cT"} << 11;
    QTest::newRow("ace and ten") << QStringList{"pT", "c10"} << 21;
    QTest::newRow("two aces") << QStringList{"pT", "cT"} << 22;
    QTest::newRow("the suit never matters") << QStringList{"pK", "kK", "bK", "cK"} << 16;
    // Four jacks make 8, four queens 12 and a king 4, so 24, which is already a bust on the lowest
    // nine cards.
    QTest::newRow("the nine lowest cards") << QStringList{"pV", "kV", "bV", "cV", "pD", "kD", "bD", "cD", "pK"} << 24;
}

void TestRules::a_hand_counts_its_cards()
{
    QFETCH(QStringList, hand);
    QFETCH(int, total);

    const TaggedValue counted = hand_points(hand_of(hand));
    // The total must hold both as a number and as its decimal text.
    QCOMPARE(counted.number(), double(total));
    // Shown as plain decimal text in the points box.
    QCOMPARE(counted.text(), QString::number(total));
}

void TestRules::only_two_aces_are_the_golden_hand_data()
{
    QTest::addColumn<QStringList>("first_two");
    QTest::addColumn<bool>("golden");

    QTest::newRow("two aces") << QStringList{"pT", "cT"} << true;
    QTest::newRow("ace and ten, 21") << QStringList{"kT", "b10"} << false;
    QTest::newRow("ace and six, 17") << QStringList{"bT", "p6"} << false;
    QTest::newRow("two tens, 20") << QStringList{"p10", "k10"} << false;
}

void TestRules::only_two_aces_are_the_golden_hand()
{
    QFETCH(QStringList, first_two);
    QFETCH(bool, golden);

    // Goldenness is judged from the total alone, and 22 on the first two cards can only be two
    // aces.
    QCOMPARE(is_golden_hand(hand_points(hand_of(first_two))), golden);
}

void TestRules::over_21_is_a_bust_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("bust");
    QTest::addColumn<QString>("line");

    // The line is checked only for a bust, so these empty lines are never compared.
    QTest::newRow("20") << 20 << false << "";
    QTest::newRow("21 is no bust") << 21 << false << "";
    QTest::newRow("22 on three cards") << 22 << true << "Извни, друг, перебор - 22";
    QTest::newRow("25") << 25 << true << "Извни, друг, перебор - 25";
    QTest::newRow("the nine lowest cards, 24") << 24 << true << "Извни, друг, перебор - 24";
}

void TestRules::over_21_is_a_bust()
{
    QFETCH(int, total);
    QFETCH(bool, bust);
    QFETCH(QString, line);

    QCOMPARE(is_bust(points(total)), bust);
    if (bust)
        QCOMPARE(bust_line(points(total)), line);
}

void TestRules::the_dealer_draws_to_its_limit_data()
{
    QTest::addColumn<int>("player");
    QTest::addColumn<TaggedValue>("dealer");
    QTest::addColumn<bool>("draws");

    // Against a player's 21 the limit is 16: the dealer stops on 17.
    QTest::newRow("against 21, on nothing") << 21 << TaggedValue() << true;
    QTest::newRow("against 21, on 16") << 21 << points(16) << true;
    QTest::newRow("against 21, on 17") << 21 << points(17) << false;
    // Against anything else the limit is 17: the dealer stops on 18.
    QTest::newRow("against 20, on 17") << 20 << points(17) << true;
    QTest::newRow("against 20, on 18") << 20 << points(18) << false;
    QTest::newRow("against 12, on 11") << 12 << points(11) << true;
    QTest::newRow("against 12, on 22") << 12 << points(22) << false;
}

void TestRules::the_dealer_draws_to_its_limit()
{
    QFETCH(int, player);
    QFETCH(TaggedValue, dealer);
    QFETCH(bool, draws);

    // The limit is 16 against exactly 21 and 17 against any other total. Draws is then true while
    // the dealer's total is at or below the limit.
    QCOMPARE(dealer_limit(points(player)), player == 21 ? 16 : 17);
    QCOMPARE(dealer_draws(dealer, dealer_limit(points(player))), draws);
}

void TestRules::a_stood_round_is_settled_data()
{
    QTest::addColumn<int>("player");
    QTest::addColumn<int>("dealer");
    QTest::addColumn<int>("dealer_cards");
    QTest::addColumn<Winner>("winner");

    using enum Winner;
    QTest::newRow("player above dealer: 20 against 18") << 20 << 18 << 2 << Player;
    QTest::newRow("21 against 17") << 21 << 17 << 2 << Player;
    QTest::newRow("a tie at 18 goes to the dealer") << 18 << 18 << 2 << Dealer;
    QTest::newRow("a tie at 21 goes to the dealer") << 21 << 21 << 3 << Dealer;
    // 22 on two cards is the dealer's two aces, which beats any player's total, even 21.
    QTest::newRow("the dealer's two aces win") << 19 << 22 << 2 << Dealer;
    QTest::newRow("the dealer's two aces beat 21") << 21 << 22 << 2 << Dealer;
    // 22 on three cards is a plain bust.
    QTest::newRow("the dealer's 22 on three cards loses") << 19 << 22 << 3 << Player;
    QTest::newRow("the dealer on 25 loses") << 19 << 25 << 3 << Player;
    QTest::newRow("dealer above player: 15 against 18") << 15 << 18 << 2 << Dealer;
}

void TestRules::a_stood_round_is_settled()
{
    QFETCH(int, player);
    QFETCH(int, dealer);
    QFETCH(int, dealer_cards);
    QFETCH(Winner, winner);

    QCOMPARE(settle(points(player), points(dealer), dealer_cards), winner);
}

void TestRules::every_pair_of_totals_has_the_winner_the_rules_give()
{
    // Every total a player can stand on, against every total a dealer can
    // end on, with every number of cards it can have drawn: the rules in
    // words, not in the order they are tested.
    for (int player = 4; player <= 21; ++player) {
        for (int dealer = 4; dealer <= 31; ++dealer) {
            for (int cards = 2; cards <= 8; ++cards) {
                // Only two aces give 22 on two cards.
                const bool two_aces = dealer == 22 && cards == 2;
                const bool dealer_bust = dealer > 21 && !two_aces;
                // The player wins only on a dealer bust or a strictly higher total, so every tie
                // goes to the dealer.
                const Winner expected = dealer_bust || player > dealer ? Winner::Player
                                                                        : Winner::Dealer;
                QVERIFY2(settle(points(player), points(dealer), cards) == expected,
                         qPrintable(QStringLiteral("%1 against %2 on %3 cards")
                                        .arg(player)
                                        .arg(dealer)
                                        .arg(cards)));
            }
        }
    }
}

// No QApplication, since no widget is built.
QTEST_APPLESS_MAIN(TestRules)
#include "tst_rules.moc"
