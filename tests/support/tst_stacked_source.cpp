#include "support/stacked_source.h"

#include <QTest>

#include <stdexcept>

// The tests' own way to stack the deck must refuse a deck it cannot deal.
class TestStackedSource : public QObject
{
    Q_OBJECT

private slots:
    void the_stacked_deck_refuses_a_card_named_twice_data();
    void the_stacked_deck_refuses_a_card_named_twice();
};

void TestStackedSource::the_stacked_deck_refuses_a_card_named_twice_data()
{
    QTest::addColumn<QStringList>("player");
    QTest::addColumn<QStringList>("dealer");
    QTest::newRow("twice in the player's hand") << QStringList{"p6", "p6"} << QStringList{};
    QTest::newRow("twice in the dealer's hand") << QStringList{"p6"} << QStringList{"kT", "kT"};
    QTest::newRow("in both hands") << QStringList{"p6", "k7"} << QStringList{"k7"};
    QTest::newRow("a card there is not") << QStringList{"p5"} << QStringList{};
}

void TestStackedSource::the_stacked_deck_refuses_a_card_named_twice()
{
    QFETCH(QStringList, player);
    QFETCH(QStringList, dealer);

    // The shuffle would deal each card once anyway, silently playing another deck.
    StackedSource random;
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, random.stack_hands(player, dealer));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, random.stack_deck({1, 2, 1}));
    QVERIFY(random.values.empty());
}

QTEST_APPLESS_MAIN(TestStackedSource)
#include "tst_stacked_source.moc"
