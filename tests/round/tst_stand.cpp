/*
 * Plays whole rounds through TestGame up to Stand and checks the table afterwards. It covers both
 * points boxes, the win counters in state and on screen, the reward window's height, which buttons
 * stay, the dealer slots' sizes and visibility, and the table's width. One test runs the win
 * counters past 32767, by a Stand and by a bust.
 */
#include "support/test_game.h"
#include "toolkit/twips.h"

#include <QTest>

namespace {

// The reward window's height after a stood round that started at or below 250.
float settled_height(const TestGame& test, bool player_won)
{
    // pic_width gives the width. A win adds a tenth of it to 300 and a loss takes off a twentieth,
    // then on_screen converts the result: a width of 1000 gives 400 or 250.
    const float width = static_cast<float>(test.game.reveal.pic_width.number());
    return on_screen(player_won ? 300 + width / 10 : 300 - width / 20);
}

} // namespace

class TestStand : public QObject
{
    Q_OBJECT

private slots:
    void the_round_is_settled_by_the_table_data();
    void the_round_is_settled_by_the_table();
    void the_dealer_draws_to_its_limit_data();
    void the_dealer_draws_to_its_limit();
    void the_window_widens_for_the_dealers_cards_data();
    void the_window_widens_for_the_dealers_cards();
    void win_counters_count_past_32767();
};

void TestStand::the_round_is_settled_by_the_table_data()
{
    QTest::addColumn<QStringList>("player");
    QTest::addColumn<QStringList>("dealer");
    QTest::addColumn<QString>("player_points");
    QTest::addColumn<QString>("dealer_points");
    QTest::addColumn<bool>("player_wins");

    QTest::newRow("player above dealer")
        << QStringList{"p10", "k10"} << QStringList{"b10", "b8"} << "20" << "18" << true;
    QTest::newRow("tie at 18 goes to the dealer")
        << QStringList{"p10", "k8"} << QStringList{"b10", "c8"} << "18" << "18" << false;
    QTest::newRow("tie at 21 goes to the dealer")
        << QStringList{"p10", "pT"} << QStringList{"k10", "kT"} << "21" << "21" << false;
    QTest::newRow("dealer's two aces win")
        << QStringList{"p10", "k9"} << QStringList{"bT", "cT"} << "19" << "22" << false;
    QTest::newRow("dealer's 22 on three cards loses")
        << QStringList{"p10", "k9"} << QStringList{"b10", "p6", "k6"} << "19" << "22" << true;
    QTest::newRow("dealer on 25 loses")
        << QStringList{"p10", "k9"} << QStringList{"b10", "b6", "c9"} << "19" << "25" << true;
    QTest::newRow("15 against 18")
        << QStringList{"p9", "p6"} << QStringList{"b10", "b8"} << "15" << "18" << false;
    QTest::newRow("21 against 17")
        << QStringList{"p10", "pT"} << QStringList{"k10", "k7"} << "21" << "17" << true;
    QTest::newRow("21 against the dealer's two aces")
        << QStringList{"p10", "pT"} << QStringList{"bT", "cT"} << "21" << "22" << false;
}

void TestStand::the_round_is_settled_by_the_table()
{
    QFETCH(QStringList, player);
    QFETCH(QStringList, dealer);
    QFETCH(QString, player_points);
    QFETCH(QString, dealer_points);
    QFETCH(bool, player_wins);

    TestGame test;
    // Counters start at 4 and 7, so a player win must show 5 and 7 and a dealer win 4 and 8.
    test.state().ig_wins = 4;
    test.state().vr_wins = 7;
    test.deal(player, dealer);
    test.stand();

    Tavlo& tavlo = test.tavlo();
    QCOMPARE(tavlo.txt_ig_och->text(), player_points);
    QCOMPARE(tavlo.txt_vr_och->text(), dealer_points);
    QCOMPARE(test.state().ig_wins, player_wins ? 5 : 4);
    QCOMPARE(test.state().vr_wins, player_wins ? 7 : 8);
    QCOMPARE(tavlo.txt_ig_schet->text(), player_wins ? QString("5") : QString("4"));
    QCOMPARE(tavlo.txt_vr_schet->text(), player_wins ? QString("7") : QString("8"));
    // The reward window's height follows the outcome, as worked out by settled_height.
    QCOMPARE(outer_height(test.vitra()), settled_height(test, player_wins));
    QVERIFY(tavlo.Command1->isVisible());
    QVERIFY(!tavlo.Command2->isVisible());
    QVERIFY(!tavlo.Command3->isVisible());
    // Every dealer slot keeps the card size, whether or not it was turned over.
    for (ImageView* slot : tavlo.vr) {
        QCOMPARE(width_of(*slot), CARD_WIDTH);
        QCOMPARE(height_of(*slot), CARD_HEIGHT);
    }
}

void TestStand::the_dealer_draws_to_its_limit_data()
{
    QTest::addColumn<QStringList>("player");
    QTest::addColumn<QStringList>("dealer");
    QTest::addColumn<QString>("dealer_points");
    QTest::addColumn<int>("dealer_cards");

    // Against 21 the limit is 16, so 10 + 7 = 17 stands.
    QTest::newRow("against 21 it stops on 17")
        << QStringList{"p10", "pT"} << QStringList{"k10", "k7"} << "17" << 2;
    // Against 20 the limit is 17, so on 17 the dealer draws the six to 23.
    QTest::newRow("against 20 it draws on 17")
        << QStringList{"p10", "k10"} << QStringList{"b10", "b7", "c6"} << "23" << 3;
    // The dealer stops on 18, so the six is never drawn and two slots stay showing.
    QTest::newRow("against 20 it stops on 18")
        << QStringList{"p10", "k10"} << QStringList{"b10", "b8", "c6"} << "18" << 2;
    QTest::newRow("against 21 it draws on 16")
        << QStringList{"p10", "pT"} << QStringList{"k10", "k6", "c6"} << "22" << 3;
    // Four jacks make 8 and four queens 12, so the dealer draws until every slot shows and ends on
    // 20.
    QTest::newRow("eight low cards")
        << QStringList{"p10", "k10"}
        << QStringList{"pV", "kV", "bV", "cV", "pD", "kD", "bD", "cD"} << "20" << 8;
    // The limit follows the total at Stand: taken from the first two cards (12)
    // it would be 17, and the dealer would draw the six to 23.
    QTest::newRow("against 21 by a hit it stops on 17")
        << QStringList{"p6", "k6", "p9"} << QStringList{"b10", "b7", "c6"} << "17" << 2;
}

void TestStand::the_dealer_draws_to_its_limit()
{
    QFETCH(QStringList, player);
    QFETCH(QStringList, dealer);
    QFETCH(QString, dealer_points);
    QFETCH(int, dealer_cards);

    TestGame test;
    test.deal(player, dealer);
    // The player's cards beyond the first two come by Hits.
    for (qsizetype hit = 2; hit < player.size(); ++hit)
        test.hit();
    test.stand();
    QCOMPARE(test.tavlo().txt_vr_och->text(), dealer_points);
    // Exactly the first dealer_cards slots must be visible, and the rest hidden.
    for (int i = 0; i < HAND_SLOTS; ++i)
        QCOMPARE(test.tavlo().vr[i]->isVisible(), i < dealer_cards);
}

void TestStand::the_window_widens_for_the_dealers_cards_data()
{
    QTest::addColumn<QStringList>("player");
    QTest::addColumn<int>("hits");
    QTest::addColumn<QStringList>("dealer");
    QTest::addColumn<float>("width");

    // The width follows only the dealer's card count: 4005 for two, 5325 for three, and each
    // further card adds 1320, so five give 7965.
    QTest::newRow("after the deal, two dealer cards")
        << QStringList{"p6", "k6"} << 0 << QStringList{"b10", "b8"} << 4005.0f;
    QTest::newRow("after the deal, three dealer cards")
        << QStringList{"p6", "k6"} << 0 << QStringList{"b6", "c6", "b10"} << 5325.0f;
    QTest::newRow("after one hit, two dealer cards")
        << QStringList{"p6", "k6", "p7"} << 1 << QStringList{"b10", "b8"} << 4005.0f;
    QTest::newRow("after one hit, three dealer cards")
        << QStringList{"p6", "k6", "p7"} << 1 << QStringList{"b6", "c6", "b10"} << 5325.0f;
    // The player's jacks total 8, so the dealer's limit is 17. Four queens make 12, which still
    // draws the ten, reaching 22 on five cards.
    QTest::newRow("after two hits, five dealer cards")
        << QStringList{"pV", "kV", "bV", "cV"} << 2 << QStringList{"pD", "kD", "bD", "cD", "p10"}
        << 7965.0f;
}

void TestStand::the_window_widens_for_the_dealers_cards()
{
    QFETCH(QStringList, player);
    QFETCH(int, hits);
    QFETCH(QStringList, dealer);
    QFETCH(float, width);

    TestGame test;
    test.deal(player, dealer);
    for (int hit = 0; hit < hits; ++hit)
        test.hit();
    test.stand();
    // on_screen converts the expected width for comparison.
    QCOMPARE(outer_width(test.tavlo()), on_screen(width));
}

void TestStand::win_counters_count_past_32767()
{
    TestGame test;
    // Counters start at the 16-bit maximum, so the next win of each must show 32768.
    test.state().ig_wins = 32767;
    test.state().vr_wins = 32767;
    test.deal({"p10", "k10"}, {"b10", "b8"});
    test.stand();
    QCOMPARE(test.tavlo().txt_ig_schet->text(), QString("32768"));
    QCOMPARE(test.tavlo().txt_vr_schet->text(), QString("32767"));

    // 15 against 18 is a dealer win, taking the dealer to 32768.
    test.deal({"p9", "p6"}, {"b10", "b8"});
    test.stand();
    QCOMPARE(test.tavlo().txt_vr_schet->text(), QString("32768"));

    // 10 + 6 + 9 = 25 busts on the Hit, which alone credits the dealer without any Stand.
    test.deal({"p10", "k6", "p9"});
    test.hit();
    QCOMPARE(test.tavlo().txt_vr_schet->text(), QString("32769"));
    QCOMPARE(test.state().vr_wins, 32769);
}

QTEST_MAIN(TestStand)
#include "tst_stand.moc"
