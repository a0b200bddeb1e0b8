/*
 * Checks what a deal does to the table and the game state, driving each round through TestGame
 * with the player's and, where given, the dealer's cards named in the deck's own face names. After
 * a deal the player's points and two cards show, the dealer's stay hidden at 0, and Command1 gives
 * way to Command2 and Command3 until the round ends. A deal also puts the table back to its
 * dealing width after a round that widened it. Two aces end the round at once without touching
 * either win count.
 */
#include "cards/card.h"
#include "support/test_game.h"
#include "toolkit/twips.h"

#include <QTest>

class TestDeal : public QObject
{
    Q_OBJECT

private slots:
    void deal_shows_the_players_two_cards_data();
    void deal_shows_the_players_two_cards();
    void every_slot_holds_its_face_at_card_size();
    void deal_sets_the_width_back_after_a_widened_round();
    void a_golden_hand_ends_the_round_at_once();
    void hands_are_dealt_again_and_again();
};

void TestDeal::deal_shows_the_players_two_cards_data()
{
    QTest::addColumn<QStringList>("player");
    QTest::addColumn<QString>("points");

    // The row names give each pair's value: pV with bD make 5, so face cards count low, and cK
    // with b9 make 13.
    QTest::newRow("ten and ace") << QStringList{"p10", "cT"} << "21";
    QTest::newRow("jack and queen") << QStringList{"pV", "bD"} << "5";
    QTest::newRow("six and six") << QStringList{"p6", "k6"} << "12";
    QTest::newRow("king and nine") << QStringList{"cK", "b9"} << "13";
}

void TestDeal::deal_shows_the_players_two_cards()
{
    QFETCH(QStringList, player);
    QFETCH(QString, points);

    TestGame test;
    test.deal(player);
    Tavlo& tavlo = test.tavlo();
    QCOMPARE(tavlo.txt_ig_och->text(), points);
    QCOMPARE(tavlo.txt_vr_och->text(), QString("0"));
    // ig_last is the index of the player's last shown slot: 1 means slots 0 and 1.
    QCOMPARE(test.state().ig_last, TaggedValue::integer(1));
    QVERIFY(!tavlo.Command1->isVisible());
    QVERIFY(tavlo.Command2->isVisible());
    QVERIFY(tavlo.Command3->isVisible());
    // Nobody has won or lost yet.
    QCOMPARE(tavlo.txt_ig_schet->text(), QString("Сумма побед"));
    QCOMPARE(tavlo.txt_vr_schet->text(), QString("Сумма побед"));
}

void TestDeal::every_slot_holds_its_face_at_card_size()
{
    TestGame test;
    test.deal({"pT", "k9", "b8", "c7"}, {"kT", "bT", "cK"});
    Tavlo& tavlo = test.tavlo();
    const Deck& deck = test.state().deck;
    for (int i = 0; i < HAND_SLOTS; ++i) {
        // Every slot holds its card's face from the deal on, hidden or not; only the player's
        // first two are visible, and no dealer card is.
        for (auto [slot, card, shown] :
             {std::tuple{tavlo.ig[i], deck[DECK_BASE + i], i < 2},
              std::tuple{tavlo.vr[i], deck[DEALER_BASE + i], false}}) {
            const QString face = face_name(card_index(card));
            QCOMPARE(slot->picture().cacheKey(), test.game.kards->face(face).cacheKey());
            QCOMPARE(slot->isVisible(), shown);
            QCOMPARE(width_of(*slot), CARD_WIDTH);
            QCOMPARE(height_of(*slot), CARD_HEIGHT);
        }
    }
    // The third cards land in slot 2 in the order given to deal, for player and dealer alike.
    QCOMPARE(face_name(card_index(deck[DECK_BASE + 2])), QString("b8"));
    QCOMPARE(face_name(card_index(deck[DEALER_BASE + 2])), QString("cK"));
}

void TestDeal::deal_sets_the_width_back_after_a_widened_round()
{
    TestGame test;
    test.deal({"p6", "k6"}, {"p7", "k7", "b7"});
    test.hit();
    test.stand();
    // The finished round left the table two card steps wider than at a deal.
    QCOMPARE(outer_width(test.tavlo()), on_screen(DEAL_WIDTH + 2 * CARD_STEP));

    test.deal({"p6", "k6"});
    // The next deal returns to DEAL_WIDTH and hides every player slot from 2 up.
    QCOMPARE(outer_width(test.tavlo()), on_screen(DEAL_WIDTH));
    for (int i = 2; i < HAND_SLOTS; ++i)
        QVERIFY(!test.tavlo().ig[i]->isVisible());
}

void TestDeal::a_golden_hand_ends_the_round_at_once()
{
    TestGame test;
    test.deal({"p6", "k6"}, {"p7", "k7", "b7"});
    test.stand();
    // The stood round gave the dealer a win; its counts are kept to show that the golden hand adds
    // to neither.
    const std::int64_t player_wins = test.state().ig_wins;
    const std::int64_t dealer_wins = test.state().vr_wins;
    test.tavlo().txt_ig_schet->setText("typed by the player");

    test.deal({"pT", "cT"});
    Tavlo& tavlo = test.tavlo();
    // The two aces show 22, and the dealer's cards stay hidden with 0 points.
    QCOMPARE(tavlo.txt_ig_och->text(), QString("22"));
    QCOMPARE(tavlo.txt_vr_och->text(), QString("0"));
    QVERIFY(tavlo.Command1->isVisible());
    QVERIFY(!tavlo.Command2->isVisible());
    QVERIFY(!tavlo.Command3->isVisible());
    for (ImageView* slot : tavlo.vr)
        QVERIFY(!slot->isVisible());
    QCOMPARE(test.state().ig_wins, player_wins);
    QCOMPARE(test.state().vr_wins, dealer_wins);
    // The golden hand does not write the player's tally, so text typed there stays.
    QCOMPARE(tavlo.txt_ig_schet->text(), QString("typed by the player"));
    QCOMPARE(tavlo.txt_vr_schet->text(), QString("1"));
}

void TestDeal::hands_are_dealt_again_and_again()
{
    // Real shuffles, played out by standing; every round leaves Deal to click.
    TestGame test;
    for (int round = 0; round < 50; ++round) {
        test.click(test.tavlo().Command1);
        if (test.tavlo().Command3->isVisible())
            test.stand();
        QVERIFY(test.tavlo().Command1->isVisible());
    }
    // Each round gives at most one win, so 50 rounds give no more than 50 in all.
    QVERIFY(test.state().ig_wins + test.state().vr_wins <= 50);
}

QTEST_MAIN(TestDeal)
#include "tst_deal.moc"
