#include "cards/card.h"
#include "cards/card_store.h"
#include "cards/deck.h"
#include "cards/random_source.h"
#include "manual_timer.h"
#include "reward/picture_store.h"
#include "toolkit/loadable.h"

#include <benchmark/benchmark.h>

namespace {

void BM_shuffle_deck(benchmark::State& state)
{
    ClockSeededSource random;
    Deck deck;
    ManualTimer timer(state);
    for (auto _ : state) {
        timer.time([&] { shuffle_deck(deck, random); });
        benchmark::DoNotOptimize(deck);
    }
}

// Loading a store decodes nothing: each picture is decoded when first asked for.
void BM_kards_load(benchmark::State& state)
{
    ManualTimer timer(state);
    for (auto _ : state) {
        Loadable<CardStore> kards;
        timer.time([&] { kards.load(); });
    }
}

// One face asked for the first time: decoded from its JPEG.
void BM_kards_face_first_time(benchmark::State& state)
{
    ManualTimer timer(state);
    int card = 0;
    for (auto _ : state) {
        Loadable<CardStore> kards;
        const QString name = face_name(card++ % CARD_COUNT);
        timer.time([&] { benchmark::DoNotOptimize(kards->face(name)); });
    }
}

// A face asked for again, as every deal after the first few does.
void BM_kards_face_again(benchmark::State& state)
{
    Loadable<CardStore> kards;
    kards->face(QStringLiteral("cT"));
    const QString name = QStringLiteral("cT");
    ManualTimer timer(state);
    for (auto _ : state)
        timer.time([&] { benchmark::DoNotOptimize(kards->face(name)); });
}

// All 36 faces, what start-up used to decode before any was shown.
void BM_kards_all_faces(benchmark::State& state)
{
    ManualTimer timer(state);
    for (auto _ : state) {
        Loadable<CardStore> kards;
        timer.time([&] {
            for (int card = 0; card < CARD_COUNT; ++card)
                benchmark::DoNotOptimize(kards->face(face_name(card)));
        });
    }
}

// One reward picture asked for the first time, in turn 0..10.
void BM_girls_picture_first_time(benchmark::State& state)
{
    ManualTimer timer(state);
    int index = 0;
    for (auto _ : state) {
        Loadable<PictureStore> girls;
        const int i = index++ % (PictureStore::LAST_PICTURE + 1);
        timer.time([&] { benchmark::DoNotOptimize(girls->girl(i)); });
    }
}

// All eleven reward pictures.
void BM_girls_all_pictures(benchmark::State& state)
{
    ManualTimer timer(state);
    for (auto _ : state) {
        Loadable<PictureStore> girls;
        timer.time([&] {
            for (int i = 0; i <= PictureStore::LAST_PICTURE; ++i)
                benchmark::DoNotOptimize(girls->girl(i));
        });
    }
}

} // namespace

BENCHMARK(BM_shuffle_deck)->UseManualTime();
BENCHMARK(BM_kards_load)->UseManualTime();
BENCHMARK(BM_kards_face_first_time)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_kards_face_again)->UseManualTime();
BENCHMARK(BM_kards_all_faces)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_girls_picture_first_time)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_girls_all_pictures)->UseManualTime()->Unit(benchmark::kMicrosecond);
