#include "cards/random_source.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

class TestRandomSource : public QObject
{
    Q_OBJECT

private slots:
    void values_stay_below_one_data();
    void values_stay_below_one();
    void every_reseed_from_the_clock_starts_afresh();
};

void TestRandomSource::values_stay_below_one_data()
{
    QTest::addColumn<quint64>("bits");
    QTest::addColumn<int>("card");
    QTest::newRow("no bits set") << quint64(0) << 0;
    QTest::newRow("half way") << (quint64(1) << 63) << 18;
    QTest::newRow("every bit set") << std::numeric_limits<quint64>::max() << 35;
}

void TestRandomSource::values_stay_below_one()
{
    QFETCH(quint64, bits);
    QFETCH(int, card);

    const float value = unit_interval(bits);
    QVERIFY(value >= 0.0f && value < 1.0f);
    // The shuffle draws card floor(r x 36): never 36, whatever the engine gives.
    QCOMPARE(static_cast<int>(std::floor(double(value) * 36)), card);
}

void TestRandomSource::every_reseed_from_the_clock_starts_afresh()
{
    // Reseeded twice within the same second, the source still starts afresh:
    // the seed is a high-resolution clock reading, not the time of day.
    ClockSeededSource random;
    std::array<float, 4> first{}, second{};
    random.reseed_from_clock();
    std::generate(first.begin(), first.end(), [&] { return random.next(); });
    random.reseed_from_clock();
    std::generate(second.begin(), second.end(), [&] { return random.next(); });
    QVERIFY(first != second);
}

QTEST_APPLESS_MAIN(TestRandomSource)
#include "tst_random_source.moc"
