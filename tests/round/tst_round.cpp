/*
 * Checks that each Round click handler leaves the table untouched when called directly at a moment
 * its button is not offered. Each data row pairs a Moment, which plays the table into a state,
 * with a pointer to the handler. The test compares TestGame snapshots before and after thirty
 * calls.
 */
#include "support/test_game.h"

#include <QTest>

namespace {

using Handler = void (Round::*)();
using Moment = std::function<void(TestGame&)>;

} // namespace

// Registers the pointer-to-member type so it can be a QTest data column.
Q_DECLARE_METATYPE(Handler)

// What the three handlers share: each runs only while its button is visible,
// whoever calls it, and a Hit never turns over a card beyond the last slot.
class TestRound : public QObject
{
    Q_OBJECT

private slots:
    void a_handler_does_nothing_its_table_does_not_offer_data();
    void a_handler_does_nothing_its_table_does_not_offer();
};

void TestRound::a_handler_does_nothing_its_table_does_not_offer_data()
{
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<Handler>("handler");

    // No deal yet, so only Deal is offered.
    const Moment start = [](TestGame&) {};
    const Moment in_play = [](TestGame& test) { test.deal({"p6", "k6"}, {"b10", "b7"}); };
    const Moment stood = [](TestGame& test) {
        test.deal({"p10", "k8"}, {"b10", "b7"});
        test.stand();
    };
    // 10 + 6 + 9 = 25, a bust that ends the round on the Hit.
    const Moment bust = [](TestGame& test) {
        test.deal({"p10", "k6", "p9"}, {"b10", "b7"});
        test.hit();
    };
    // Two aces end the round at the deal.
    const Moment golden = [](TestGame& test) { test.deal({"pT", "cT"}); };

    QTest::newRow("Hit at start") << start << &Round::Command2_Click;
    QTest::newRow("Stand at start") << start << &Round::Command3_Click;
    QTest::newRow("Deal in play") << in_play << &Round::Command1_Click;
    QTest::newRow("Hit after a stood round") << stood << &Round::Command2_Click;
    QTest::newRow("Stand after a stood round") << stood << &Round::Command3_Click;
    QTest::newRow("Hit after a bust") << bust << &Round::Command2_Click;
    QTest::newRow("Stand after a bust") << bust << &Round::Command3_Click;
    QTest::newRow("Hit after a golden hand") << golden << &Round::Command2_Click;
    QTest::newRow("Stand after a golden hand") << golden << &Round::Command3_Click;
    // Nine cards always bust, so only a round put there by hand gets here.
    QTest::newRow("Hit with every slot turned over") << Moment([](TestGame& test) {
        test.deal({"pV", "kV", "bV", "cV", "pD", "kD", "bD", "cD"});
        // Marks the last slot as already turned over, so a Hit would need a slot beyond HAND_SLOTS
        // - 1.
        test.state().ig_last = TaggedValue::integer(HAND_SLOTS - 1);
    }) << &Round::Command2_Click;
}

void TestRound::a_handler_does_nothing_its_table_does_not_offer()
{
    QFETCH(Moment, moment);
    QFETCH(Handler, handler);

    TestGame test;
    moment(test);
    const QStringList before = test.snapshot();
    // Thirty calls, so a handler that stays idle once but drifts on repeated calls is still
    // caught.
    for (int time = 0; time < 30; ++time)
        (test.game.round.*handler)();
    QCOMPARE(test.snapshot(), before);
}

QTEST_MAIN(TestRound)
#include "tst_round.moc"
