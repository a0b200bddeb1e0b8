/*
 * Checks the hit: each one turns over the player's next slot, widens the table by one card step
 * and raises ig_last. A hit that passes 21 ends the round as a dealer's win, showing the bust
 * message with the sum, counting the win, and shrinking the reward window by a twentieth of the
 * current picture's width. A hit that stays at or below 21 leaves the dealer's side and the reward
 * window as they were. Nine player slots are enough for eight low cards and a ninth that busts.
 */
#include "support/test_game.h"
#include "toolkit/twips.h"

#include <QTest>

class TestHit : public QObject
{
    Q_OBJECT

private slots:
    void each_hit_turns_over_one_more_card_data();
    void each_hit_turns_over_one_more_card();
    void a_bust_ends_the_round_as_the_dealers_win();
    void eight_low_cards_still_allow_a_hit();
};

void TestHit::each_hit_turns_over_one_more_card_data()
{
    QTest::addColumn<QStringList>("player");
    QTest::addColumn<int>("hits");
    QTest::addColumn<QString>("points");
    QTest::addColumn<bool>("bust");

    // The third card of the deal is the first hit's card: 6 + 6 + 9 makes 21, still in play.
    QTest::newRow("21 is no bust") << QStringList{"p6", "k6", "p9"} << 1 << "21" << false;
    QTest::newRow("22 on three cards") << QStringList{"p10", "k6", "p6"} << 1
                                       << "Извни, друг, перебор - 22" << true;
    QTest::newRow("25") << QStringList{"p10", "k6", "p9"} << 1 << "Извни, друг, перебор - 25"
                        << true;
    QTest::newRow("two hits to 10") << QStringList{"pV", "kV", "pD", "kD", "p10"} << 2 << "10"
                                    << false;
    QTest::newRow("three hits to 20") << QStringList{"pV", "kV", "pD", "kD", "p10"} << 3 << "20"
                                      << false;
    // Counting jacks as 2 and queens as 3, as the rows above show, pV, kV, pD, k10 and p10 make
    // 27, and the message carries that sum.
    QTest::newRow("three hits to 30") << QStringList{"pV", "kV", "pD", "k10", "p10"} << 3
                                      << "Извни, друг, перебор - 27" << true;
}

void TestHit::each_hit_turns_over_one_more_card()
{
    QFETCH(QStringList, player);
    QFETCH(int, hits);
    QFETCH(QString, points);
    QFETCH(bool, bust);

    TestGame test;
    test.deal(player, {"b10", "b8"});
    Tavlo& tavlo = test.tavlo();
    const float height = outer_height(test.vitra());
    for (int hit = 1; hit <= hits; ++hit) {
        test.hit();
        // After hit n the table is n card steps wider than at the deal, e.g. DEAL_WIDTH + 3 *
        // CARD_STEP after the third.
        QCOMPARE(outer_width(tavlo), on_screen(DEAL_WIDTH + CARD_STEP * hit));
        QCOMPARE(test.state().ig_last, TaggedValue::integer(static_cast<std::int16_t>(1 + hit)));
        for (int i = 0; i < HAND_SLOTS; ++i) {
            // Slots 0 to 1 + hit are shown; every slot, shown or not, keeps the card size.
            QCOMPARE(tavlo.ig[i]->isVisible(), i <= 1 + hit);
            QCOMPARE(width_of(*tavlo.ig[i]), CARD_WIDTH);
            QCOMPARE(height_of(*tavlo.ig[i]), CARD_HEIGHT);
            QCOMPARE(width_of(*tavlo.vr[i]), CARD_WIDTH);
            QCOMPARE(height_of(*tavlo.vr[i]), CARD_HEIGHT);
        }
    }
    QCOMPARE(tavlo.txt_ig_och->text(), points);
    QCOMPARE(tavlo.Command1->isVisible(), bust);
    QCOMPARE(tavlo.Command2->isVisible(), !bust);
    QCOMPARE(tavlo.Command3->isVisible(), !bust);
    if (!bust) {
        QCOMPARE(test.state().vr_wins, 0);
        QCOMPARE(tavlo.txt_vr_och->text(), QString("0"));
        QCOMPARE(tavlo.txt_vr_schet->text(), QString("Сумма побед"));
        // Without a bust the reward window keeps the height it had after the deal.
        QCOMPARE(outer_height(test.vitra()), height);
    }
}

void TestHit::a_bust_ends_the_round_as_the_dealers_win()
{
    TestGame test;
    // A won round first, so the reward window stands above the floor of 213.
    test.deal({"p10", "k10"}, {"b10", "b8"});
    test.stand();
    QCOMPARE(test.state().ig_wins, 1);

    test.deal({"p10", "k6", "p9"}, {"bK", "c9", "cT"});
    const float height = outer_height(test.vitra());
    // The shrink after a bust is a twentieth of the recorded picture width, read before the hit.
    const float width = static_cast<float>(test.game.reveal.pic_width.number());
    // A window at the floor of 213 would not shrink on a bust, so the earlier win is needed for
    // the shrink to show.
    QVERIFY(height >= 213);
    test.hit();

    Tavlo& tavlo = test.tavlo();
    QCOMPARE(tavlo.txt_ig_och->text(), QString("Извни, друг, перебор - 25"));
    // The dealer turns over nothing more on a bust: only bK and c9 show, for 13.
    QCOMPARE(tavlo.txt_vr_och->text(), QString("13"));
    for (int i = 0; i < HAND_SLOTS; ++i)
        QCOMPARE(tavlo.vr[i]->isVisible(), i < 2);
    QCOMPARE(test.state().vr_wins, 1);
    QCOMPARE(tavlo.txt_vr_schet->text(), QString("1"));
    QCOMPARE(test.state().ig_wins, 1);
    QCOMPARE(tavlo.txt_ig_schet->text(), QString("1"));
    QVERIFY(tavlo.Command1->isVisible());
    QVERIFY(!tavlo.Command2->isVisible());
    QVERIFY(!tavlo.Command3->isVisible());
    // The new height is rounded to whole screen pixels by on_screen.
    QCOMPARE(outer_height(test.vitra()), on_screen(height - width / 20));
}

void TestHit::eight_low_cards_still_allow_a_hit()
{
    TestGame test;
    test.deal({"pV", "kV", "bV", "cV", "pD", "kD", "bD", "cD", "p6"});
    // The deal shows two cards and six hits show the other six low ones: four jacks and four
    // queens make 20, still allowing a hit.
    for (int hit = 0; hit < 6; ++hit)
        test.hit();
    QCOMPARE(test.tavlo().txt_ig_och->text(), QString("20"));
    QVERIFY(test.tavlo().Command2->isVisible());

    // The seventh hit turns over p6 in slot 8 for 26, the ninth and last card the player can hold.
    test.hit();
    QCOMPARE(test.tavlo().txt_ig_och->text(), QString("Извни, друг, перебор - 26"));
    QVERIFY(!test.tavlo().Command2->isVisible());
    QVERIFY(test.tavlo().ig[8]->isVisible());
    QCOMPARE(outer_width(test.tavlo()), on_screen(DEAL_WIDTH + 7 * CARD_STEP));
    // The widest a round makes the table is the largest the game places it for.
    QCOMPARE(test.tavlo().size(), largest_table(test.tavlo()));
}

QTEST_MAIN(TestHit)
#include "tst_hit.moc"
