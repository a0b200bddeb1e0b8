/*
 * Checks shuffle_deck, which fills slots DECK_BASE to DECK_LAST of a Deck with the CARD_COUNT
 * cards as singles drawn from a RandomSource. CountingSource wraps the clock-seeded source to
 * count its calls. StackedSource feeds chosen draws so that the order dealt can be predicted.
 * verify_shuffled and cards_of read the dealt slots back. The tests show that a card already dealt
 * is drawn again, that each shuffle reseeds once, and that nothing carries over from the previous
 * deal.
 */
#include "cards/card.h"
#include "cards/deck.h"
#include "cards/random_source.h"
#include "support/stacked_source.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <vector>

namespace {

// Counts draws and reseeds of a real clock-seeded source.
class CountingSource final : public RandomSource
{
public:
    void reseed_from_clock() override
    {
        ++reseeds;
        source.reseed_from_clock();
    }
    float next() override
    {
        ++draws;
        return source.next();
    }
    ClockSeededSource source;
    int reseeds = 0;
    int draws = 0;
};

void verify_shuffled(const Deck& deck)
{
    // One flag per card. A second sighting of a value fails the check, and the dealt range has as
    // many slots as there are cards, so with no repeat every card appears exactly once.
    std::array<bool, CARD_COUNT> seen{};
    for (int slot = DECK_BASE; slot <= DECK_LAST; ++slot) {
        const TaggedValue& card = deck[slot];
        QCOMPARE(card.kind(), TaggedValue::Kind::Single);
        const double value = card.number();
        // Only whole values from 0 to CARD_COUNT - 1 pass. A value such as 2.5 or 36 fails here,
        // before it is used to index seen.
        QVERIFY2(value >= 0 && value < CARD_COUNT && value == std::floor(value),
                 qPrintable(QString("slot %1 holds %2").arg(slot).arg(value)));
        QVERIFY2(!seen[static_cast<std::size_t>(value)], "a card is dealt twice");
        seen[static_cast<std::size_t>(value)] = true;
    }
    // Every slot outside the dealt range must stay empty after each shuffle.
    for (int slot = 0; slot < DECK_SLOTS; ++slot)
        if (slot < DECK_BASE || slot > DECK_LAST)
            QVERIFY(deck[slot].is_empty());
}

std::vector<int> cards_of(const Deck& deck)
{
    std::vector<int> cards;
    for (int slot = DECK_BASE; slot <= DECK_LAST; ++slot)
        cards.push_back(static_cast<int>(deck[slot].number()));
    return cards;
}

} // namespace

class TestDeck : public QObject
{
    Q_OBJECT

private slots:
    void every_shuffle_is_a_permutation_and_leaves_other_slots_empty();
    void a_stacked_source_deals_the_cards_asked_for_data();
    void a_stacked_source_deals_the_cards_asked_for();
    void a_second_shuffle_does_not_depend_on_the_first();
    void every_card_lands_in_every_slot_equally_often();
};

void TestDeck::every_shuffle_is_a_permutation_and_leaves_other_slots_empty()
{
    Deck deck;
    CountingSource random;
    for (int shuffle = 0; shuffle < 200; ++shuffle) {
        shuffle_deck(deck, random);
        verify_shuffled(deck);
    }
    // One reseed per shuffle: 200 shuffles give 200 reseeds.
    QCOMPARE(random.reseeds, 200);
}

void TestDeck::a_stacked_source_deals_the_cards_asked_for_data()
{
    QTest::addColumn<std::vector<int>>("drawn");
    QTest::addColumn<std::vector<int>>("dealt");

    // A card drawn again is drawn over: the 7 repeated is skipped.
    std::vector<int> rest;
    for (int card = 1; card < CARD_COUNT - 1; ++card)
        if (card != 7)
            rest.push_back(card);
    // Drawn: 35, 7, 7 (drawn over), 0, then 1 to 34 without 7. That is 37 values for 36 slots, and
    // every one of them is used.
    std::vector<int> drawn{35, 7, 7, 0};
    drawn.insert(drawn.end(), rest.begin(), rest.end());
    std::vector<int> dealt{35, 7, 0};
    dealt.insert(dealt.end(), rest.begin(), rest.end());
    QTest::newRow("a repeat early on") << drawn << dealt;

    // The last slot, 85, is drawn over and over until the one card left comes.
    std::vector<int> in_order(CARD_COUNT);
    std::iota(in_order.begin(), in_order.end(), 0);
    drawn.assign(in_order.begin(), in_order.end() - 1);
    // After 0 to 34 in order only 35 is left, so 3, 34, 0 and 17 are each drawn over before 35
    // comes.
    drawn.insert(drawn.end(), {3, 34, 0, 17, 35});
    QTest::newRow("repeats at the last slot") << drawn << in_order;
}

void TestDeck::a_stacked_source_deals_the_cards_asked_for()
{
    QFETCH(std::vector<int>, drawn);
    QFETCH(std::vector<int>, dealt);

    StackedSource random;
    for (int card : drawn)
        random.values.push_back(StackedSource::value_for(card));
    Deck deck;
    shuffle_deck(deck, random);
    QCOMPARE(cards_of(deck), dealt);
    // An empty stack shows that the shuffle drew exactly the values given and no more.
    QVERIFY(random.values.empty());
}

void TestDeck::a_second_shuffle_does_not_depend_on_the_first()
{
    std::vector<int> first(CARD_COUNT), second(CARD_COUNT);
    std::iota(first.begin(), first.end(), 0);
    // The second deal is 35 down to 0, so each slot gets a different card from the first deal.
    std::reverse_copy(first.begin(), first.end(), second.begin());

    StackedSource random;
    Deck deck;
    random.stack_deck(first);
    shuffle_deck(deck, random);
    QCOMPARE(cards_of(deck), first);

    // Exactly 36 values for 36 slots: no slot was compared with last deal's cards.
    random.stack_deck(second);
    shuffle_deck(deck, random);
    QCOMPARE(cards_of(deck), second);
    QVERIFY(random.values.empty());
}

void TestDeck::every_card_lands_in_every_slot_equally_often()
{
    // With 7200 shuffles, each card is expected in each slot 200 times.
    constexpr int shuffles = 7200;
    std::array<std::array<int, CARD_COUNT>, CARD_COUNT> count{};
    StackedSource random(20261213);
    Deck deck;
    for (int shuffle = 0; shuffle < shuffles; ++shuffle) {
        shuffle_deck(deck, random);
        for (int slot = 0; slot < CARD_COUNT; ++slot)
            ++count[slot][static_cast<std::size_t>(deck[DECK_BASE + slot].number())];
    }

    // Chi-square over the 36 x 36 table, 35 x 35 = 1225 degrees of freedom:
    // mean 1225, standard deviation 49.5. A fair shuffle stays well inside
    // five deviations; a biased one (slot 50 never compared, say) goes far beyond.
    const double expected = double(shuffles) / CARD_COUNT;
    double chi_square = 0;
    for (const auto& slot : count)
        for (int seen : slot)
            chi_square += (seen - expected) * (seen - expected) / expected;
    // The bounds are 1225 ± 247.5, so the statistic must lie between 977.5 and 1472.5.
    QVERIFY2(chi_square < 1225 + 5 * 49.5, qPrintable(QString::number(chi_square)));
    QVERIFY2(chi_square > 1225 - 5 * 49.5, qPrintable(QString::number(chi_square)));
}

Q_DECLARE_METATYPE(std::vector<int>)

QTEST_APPLESS_MAIN(TestDeck)
#include "tst_deck.moc"
