#include "support/test_game.h"
#include "toolkit/twips.h"

#include <QTest>
#include <QWindow>

#include <cmath>

namespace {

enum class Action { DealToWin, DealToLose, DealToBust, DealGolden, Stand, Hit };

// The picture the sequence is on, as the last deal recorded it.
struct Recorded
{
    int pic_index;
    float pic_width;
    int pic_height;
};
constexpr Recorded PICTURE_1{.pic_index = 1, .pic_width = 4245, .pic_height = 6300};
constexpr Recorded PICTURE_2{.pic_index = 2, .pic_width = 3615, .pic_height = 6300};

// One click and what the reward window shows after it: its height, and the
// picture, as wide as the window. A size set before the click stands in for
// rounds played to get there.
struct Step
{
    Action action;
    float height;
    Recorded picture;
    float height_before = NAN;
    float width_before = NAN;
};

float girl_width(int index)
{
    return static_cast<float>(PictureStore::SIZES[index].width());
}

void play(TestGame& test, Action action)
{
    switch (action) {
    case Action::DealToWin:
        return test.deal({"p10", "k10"}, {"b10", "b8"});
    case Action::DealToLose:
        return test.deal({"p9", "p6"}, {"b10", "b8"});
    case Action::DealToBust:
        return test.deal({"p10", "k6", "p9"}, {"b10", "b8"});
    case Action::DealGolden:
        return test.deal({"pT", "cT"});
    case Action::Stand:
        return test.stand();
    case Action::Hit:
        return test.hit();
    }
}

int picture_shown(TestGame& test)
{
    const qint64 shown = test.vitra().telka.picture().cacheKey();
    for (int i = 0; i <= PictureStore::LAST_PICTURE; ++i)
        if (test.game.girls->girl(i).cacheKey() == shown)
            return i;
    return -1;
}

// Shows the whole current picture, as enough won rounds would.
void reveal_fully(TestGame& test)
{
    set_outer_height(test.vitra(), test.game.reveal.pic_height);
}

// Plays whole pictures until the sequence reaches picture `index`; false if
// a whole cycle of the pictures goes by without it.
[[nodiscard]] bool deal_until_picture(TestGame& test, int index)
{
    play(test, Action::DealToLose);
    test.stand();
    for (int deals = 0; test.game.reveal.pic_index != index; ++deals) {
        if (deals > PictureStore::LAST_PICTURE + 1)
            return false;
        reveal_fully(test);
        play(test, Action::DealToLose);
        test.stand();
    }
    return true;
}

} // namespace

Q_DECLARE_METATYPE(Step)

class TestReveal : public QObject
{
    Q_OBJECT

private slots:
    void the_window_follows_each_result_data();
    void the_window_follows_each_result();
    void pictures_follow_one_another_in_a_cycle();
    void a_shrink_below_nothing_leaves_a_pixel_in_place_data();
    void a_shrink_below_nothing_leaves_a_pixel_in_place();
    void the_window_grows_to_its_largest_and_no_further();
};

void TestReveal::the_window_follows_each_result_data()
{
    QTest::addColumn<QList<Step>>("steps");

    // Heights are whole pixels: 213 is 210 on screen, 87.75 is 90.
    using enum Action;
    QTest::newRow("first deal moves to picture 1 at 213")
        << QList<Step>{{.action = DealToLose, .height = 210, .picture = PICTURE_1}};
    QTest::newRow("first deal advances whatever the cards")
        << QList<Step>{{.action = DealToWin, .height = 210, .picture = PICTURE_1}};
    QTest::newRow("golden hand on the first deal stays at 213")
        << QList<Step>{{.action = DealGolden, .height = 210, .picture = PICTURE_1}};
    QTest::newRow("a win from below 250 starts at 300")
        << QList<Step>{{.action = DealToWin, .height = 210, .picture = PICTURE_1},
                       {.action = Stand, .height = 720, .picture = PICTURE_1}};
    QTest::newRow("a loss from 240 ends at 300 less a twentieth")
        << QList<Step>{{.action = DealToLose, .height = 210, .picture = PICTURE_1},
                       {.action = Stand, .height = 90, .picture = PICTURE_1, .height_before = 240}};
    // 255 is 17 pixels, the lowest whole-pixel height not below 250.
    QTest::newRow("a win from 255, a pixel above 250, is not raised first")
        << QList<Step>{{.action = DealToWin, .height = 210, .picture = PICTURE_1},
                       {.action = Stand, .height = 675, .picture = PICTURE_1, .height_before = 255}};
    QTest::newRow("a loss from 255 takes a twentieth of 255")
        << QList<Step>{{.action = DealToLose, .height = 210, .picture = PICTURE_1},
                       {.action = Stand, .height = 45, .picture = PICTURE_1, .height_before = 255}};
    QTest::newRow("a loss from 1005 takes a twentieth")
        << QList<Step>{{.action = DealToLose, .height = 210, .picture = PICTURE_1},
                       {.action = Stand, .height = 795, .picture = PICTURE_1, .height_before = 1005}};
    QTest::newRow("the next deal lifts a low window to 213")
        << QList<Step>{{.action = DealToLose, .height = 210, .picture = PICTURE_1},
                       {.action = Stand, .height = 90, .picture = PICTURE_1},
                       {.action = DealToLose, .height = 210, .picture = PICTURE_1}};
    QTest::newRow("a golden hand later grows by a tenth")
        << QList<Step>{{.action = DealToLose, .height = 210, .picture = PICTURE_1},
                       {.action = Stand, .height = 90, .picture = PICTURE_1},
                       {.action = DealGolden, .height = 510, .picture = PICTURE_1}};
    QTest::newRow("golden hand on an advancing deal grows by the old picture's tenth")
        << QList<Step>{{.action = DealToLose, .height = 210, .picture = PICTURE_1},
                       {.action = Stand, .height = 90, .picture = PICTURE_1},
                       {.action = DealGolden, .height = 630, .picture = PICTURE_2, .height_before = 6300}};
    QTest::newRow("a bust below 213 sets 213 and removes nothing")
        << QList<Step>{{.action = DealToBust, .height = 210, .picture = PICTURE_1},
                       {.action = Hit, .height = 210, .picture = PICTURE_1}};
    QTest::newRow("a bust above 213 takes a twentieth")
        << QList<Step>{{.action = DealToBust, .height = 210, .picture = PICTURE_1},
                       {.action = Hit, .height = 1125, .picture = PICTURE_1, .height_before = 1335}};
    QTest::newRow("the width follows the recorded width at every deal")
        << QList<Step>{{.action = DealToLose, .height = 210, .picture = PICTURE_1},
                       {.action = Stand, .height = 90, .picture = PICTURE_1},
                       {.action = DealToLose, .height = 210, .picture = PICTURE_1},
                       {.action = Stand, .height = 90, .picture = PICTURE_1},
                       {.action = DealToWin, .height = 210, .picture = PICTURE_2, .height_before = 6405}};
    QTest::newRow("the width is set again at a deal that stays on the picture")
        << QList<Step>{{.action = DealToLose, .height = 210, .picture = PICTURE_1},
                       {.action = Stand, .height = 90, .picture = PICTURE_1},
                       {.action = DealToLose, .height = 210, .picture = PICTURE_1, .width_before = 3000}};
    // The next picture comes when the window is as high as the picture, not
    // as wide: picture 1 is 4245 wide and 6300 high.
    QTest::newRow("a deal between the picture's width and height stays on it")
        << QList<Step>{{.action = DealToLose, .height = 210, .picture = PICTURE_1},
                       {.action = Stand, .height = 90, .picture = PICTURE_1},
                       {.action = DealToLose, .height = 4995, .picture = PICTURE_1, .height_before = 5000}};
    QTest::newRow("a deal at the picture's height moves on")
        << QList<Step>{{.action = DealToLose, .height = 210, .picture = PICTURE_1},
                       {.action = Stand, .height = 90, .picture = PICTURE_1},
                       {.action = DealToLose, .height = 210, .picture = PICTURE_2, .height_before = 6300}};
}

void TestReveal::the_window_follows_each_result()
{
    QFETCH(QList<Step>, steps);

    TestGame test;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        if (!std::isnan(step.height_before))
            set_outer_height(test.vitra(), step.height_before);
        if (!std::isnan(step.width_before))
            set_outer_width(test.vitra(), step.width_before);
        play(test, step.action);

        const QString where = QString("after step %1").arg(i + 1);
        QVERIFY2(outer_height(test.vitra()) == step.height,
                 qPrintable(where + QString(": height %1").arg(outer_height(test.vitra()))));
        QVERIFY2(outer_width(test.vitra()) == step.picture.pic_width, qPrintable(where));
        QCOMPARE(test.game.reveal.pic_index, step.picture.pic_index);
        QCOMPARE(test.game.reveal.pic_width.number(), double(step.picture.pic_width));
        QCOMPARE(test.game.reveal.pic_height, step.picture.pic_height);
        QCOMPARE(picture_shown(test), step.picture.pic_index);
    }
    QVERIFY(test.messages.shown.isEmpty());
}

void TestReveal::pictures_follow_one_another_in_a_cycle()
{
    const QString end_message = "Всё, конец, пока что, ждите обновлений :)";
    TestGame test;
    QCOMPARE(picture_shown(test), 0);
    QCOMPARE(test.game.reveal.pic_index, 0);

    for (int cycle = 1; cycle <= 2; ++cycle) {
        // The first cycle starts from picture 0; later ones have picture 1 loaded already.
        for (int k = cycle == 1 ? 1 : 2; k <= PictureStore::LAST_PICTURE; ++k) {
            if (k > 1)
                reveal_fully(test);
            play(test, Action::DealToLose);
            QCOMPARE(test.game.reveal.pic_index, k);
            QCOMPARE(picture_shown(test), k);
            QCOMPARE(outer_width(test.vitra()), girl_width(k));
            QCOMPARE(double(test.game.reveal.pic_height), PictureStore::SIZES[k].height());
            test.stand();
            QCOMPARE(test.messages.shown.size(), cycle - 1);
        }

        // The deal after picture 10 was loaded tells the player, once, and
        // leaves picture 10 to be revealed on.
        play(test, Action::DealToLose);
        QCOMPARE(test.messages.shown.size(), cycle);
        QCOMPARE(test.messages.shown.last(), end_message);
        QCOMPARE(test.game.reveal.pic_index, 0);
        QCOMPARE(picture_shown(test), 10);
        test.stand();
        play(test, Action::DealToLose);
        test.stand();
        QCOMPARE(test.messages.shown.size(), cycle);
        QCOMPARE(picture_shown(test), 10);

        // Once picture 10 is fully shown, the sequence starts again with 1, never 0.
        reveal_fully(test);
        play(test, Action::DealToLose);
        QCOMPARE(test.game.reveal.pic_index, 1);
        QCOMPARE(picture_shown(test), 1);
        test.stand();
        QCOMPARE(test.messages.shown.size(), cycle);
    }
}

void TestReveal::a_shrink_below_nothing_leaves_a_pixel_in_place_data()
{
    QTest::addColumn<int>("picture");
    QTest::addColumn<Action>("deal");
    QTest::addColumn<Action>("loss");
    QTest::addColumn<float>("height_before");

    QTest::newRow("picture 8, bust at 225") << 8 << Action::DealToBust << Action::Hit << 225.0f;
    QTest::newRow("picture 8, stood loss at 270") << 8 << Action::DealToLose << Action::Stand
                                                  << 270.0f;
    QTest::newRow("picture 4, bust at 225") << 4 << Action::DealToBust << Action::Hit << 225.0f;
}

void TestReveal::a_shrink_below_nothing_leaves_a_pixel_in_place()
{
    QFETCH(int, picture);
    QFETCH(Action, deal);
    QFETCH(Action, loss);
    QFETCH(float, height_before);

    TestGame test;
    QVERIFY(deal_until_picture(test, picture));
    RevealWindow& vitra = test.vitra();
    const QPoint place = vitra.pos();

    play(test, deal);
    set_outer_height(vitra, height_before);
    play(test, loss);
    // The least a window can be and stay on the screen: one pixel of the
    // picture's top edge.
    QCOMPARE(outer_height(vitra), TWIPS_PER_PIXEL);
    QCOMPARE(vitra.pos(), place);

    // More rounds: the next deal lifts it to 213 where it stood, and a win grows it.
    play(test, Action::DealToWin);
    QCOMPARE(outer_height(vitra), on_screen(213));
    QTRY_VERIFY(vitra.windowHandle()->isExposed()
                && vitra.windowHandle()->geometry().size() == vitra.size());
    QCOMPARE(vitra.pos(), place);
    test.stand();
    QCOMPARE(outer_height(vitra), on_screen(300 + girl_width(picture) / 10));
    QCOMPARE(test.game.reveal.pic_index, picture);
}

// The largest the game places the reward window for is what the rounds can
// really make it: for each picture, a win from one pixel below the height at
// which the next deal would move on.
void TestReveal::the_window_grows_to_its_largest_and_no_further()
{
    const QSize largest = largest_reward();
    TestGame test;
    QSize reached;
    for (int picture = 1; picture <= PictureStore::LAST_PICTURE; ++picture) {
        QVERIFY(deal_until_picture(test, picture));
        set_outer_height(test.vitra(), test.game.reveal.pic_height - TWIPS_PER_PIXEL);
        play(test, Action::DealToWin);
        QCOMPARE(picture_shown(test), picture);
        test.stand();
        const QSize size = test.vitra().frameGeometry().size();
        QVERIFY2(largest.expandedTo(size) == largest,
                 qPrintable(QStringLiteral("picture %1 grew to %2x%3")
                                .arg(picture)
                                .arg(size.width())
                                .arg(size.height())));
        reached = reached.expandedTo(size);
    }
    QCOMPARE(reached.width(), largest.width());
    // Heights are whole pixels, and a picture's step lands between two: the
    // largest may lie above the tallest reached by that rounding, no more.
    QVERIFY2(reached.height() >= largest.height() - 2,
             qPrintable(QStringLiteral("the tallest reached is %1").arg(reached.height())));
}

QTEST_MAIN(TestReveal)
#include "tst_reveal.moc"
