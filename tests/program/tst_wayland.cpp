#include "support/frames.h"
#include "support/test_game.h"
#include "toolkit/twips.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

// The game on a Wayland compositor, where a window cannot place itself and
// the compositor decides when a surface shows: ctest runs this under weston.
class TestWayland : public QObject
{
    Q_OBJECT

private slots:
    void both_windows_show_and_a_won_round_grows_the_reward();
};

void TestWayland::both_windows_show_and_a_won_round_grows_the_reward()
{
    QCOMPARE(QGuiApplication::platformName(), QString("wayland"));

    TestGame test;
    Tavlo& tavlo = test.tavlo();
    RevealWindow& vitra = test.vitra();
    QVERIFY(QTest::qWaitForWindowExposed(&vitra));
    QVERIFY(wait_for_frame(tavlo));
    QCOMPARE(outer_width(vitra), 4695.0f);
    QCOMPARE(outer_height(vitra), 510.0f);
    QCOMPARE(width_of(*tavlo.client), 2550.0f);
    QCOMPARE(height_of(*tavlo.client), 7125.0f);

    // The first deal starts picture 1 at 213; a won round grows it by a tenth
    // of the picture's width after raising it to 300.
    test.deal({"p10", "k10"}, {"b10", "b8"});
    test.stand();
    QCOMPARE(test.state().ig_wins, 1);
    const QSize grown(to_pixels(4245), to_pixels(300 + 4245.0f / 10));
    QCOMPARE(vitra.size(), grown);
    // The compositor takes the new size: the surface shows at it.
    QTRY_VERIFY(vitra.windowHandle()->isExposed() && vitra.windowHandle()->size() == grown);
    QVERIFY(tavlo.windowHandle()->isExposed());
    QCOMPARE(outer_width(tavlo), on_screen(DEAL_WIDTH + CARD_STEP));
}

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
