#include "manual_timer.h"
#include "support/test_game.h"

#include <QCoreApplication>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <memory>

// Each click from the button's clicked signal until both windows are painted
// again: the handler, then a full repaint of both windows forced with
// repaint(), more than the damaged parts a real frame would paint.

namespace {

// Lets the offscreen platform deliver what the last click left queued.
void settle()
{
    QCoreApplication::processEvents();
}

// The click the figures are of: the handler, then both windows painted whole.
void click_and_repaint(TestGame& table, QPushButton* button)
{
    button->click();
    table.tavlo().repaint();
    table.vitra().repaint();
}

// Times the click of `button` again and again; `prepare` sets the table up
// before each, untimed.
template <typename Prepare>
void time_clicks(benchmark::State& state, TestGame& table, QPushButton* button, Prepare prepare)
{
    ManualTimer timer(state);
    for (auto _ : state) {
        prepare();
        settle();
        timer.time([&] { click_and_repaint(table, button); });
        settle();
    }
}

const QStringList low_hand = {"p6", "p7"};
const QStringList dealer_twenty = {"p10", "k10"};

// The dealer wins every round before these deals, so the reward window stays
// low and the deal keeps its picture.
void BM_deal(benchmark::State& state)
{
    TestGame table;
    settle();
    time_clicks(state, table, table.game.tavlo.Command1, [&] {
        table.end_round();
        table.random.stack_hands(low_hand, dealer_twenty);
    });
}

// As if the window had reached the picture's height: the deal moves on to the
// next picture, and the reward window takes its width and a height of 213.
void BM_deal_next_picture(benchmark::State& state)
{
    TestGame table;
    settle();
    time_clicks(state, table, table.game.tavlo.Command1, [&] {
        table.end_round();
        table.random.stack_hands(low_hand, dealer_twenty);
        table.game.reveal.pic_height = 0;
    });
}

// The first deal of a run: 18 faces and picture 1 are decoded on the way.
void BM_first_deal(benchmark::State& state)
{
    ManualTimer timer(state);
    for (auto _ : state) {
        auto table = std::make_unique<TestGame>();
        settle();
        table->random.stack_hands(low_hand, dealer_twenty);
        timer.time([&] { click_and_repaint(*table, table->game.tavlo.Command1); });
        settle();
    }
}

// 6 + 7 + 8: the player takes a card and stays in the round.
void BM_hit(benchmark::State& state)
{
    TestGame table;
    settle();
    time_clicks(state, table, table.game.tavlo.Command2, [&] {
        table.end_round();
        table.deal({"p6", "p7", "p8"}, dealer_twenty);
    });
}

// 10 + 10 + 10: the bust line, the dealer's cards and win, a lower reward window.
void BM_hit_bust(benchmark::State& state)
{
    TestGame table;
    settle();
    time_clicks(state, table, table.game.tavlo.Command2, [&] {
        table.end_round();
        table.deal({"p10", "k10", "b10"}, {"p9", "k9"});
    });
}

// 21 against the dealer's 18: the player's win makes the reward window taller.
void BM_stand_player_wins(benchmark::State& state)
{
    TestGame table;
    settle();
    time_clicks(state, table, table.game.tavlo.Command3, [&] {
        table.end_round();
        table.deal({"pT", "p10"}, {"p9", "k9"});
    });
}

// 13 against the dealer's 20: the dealer's win makes it shorter.
void BM_stand_dealer_wins(benchmark::State& state)
{
    TestGame table;
    settle();
    time_clicks(state, table, table.game.tavlo.Command3, [&] {
        table.end_round();
        table.deal(low_hand, dealer_twenty);
    });
}

} // namespace

BENCHMARK(BM_deal)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_deal_next_picture)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_first_deal)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(30);
BENCHMARK(BM_hit)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_hit_bust)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_stand_player_wins)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_stand_dealer_wins)->UseManualTime()->Unit(benchmark::kMicrosecond);
