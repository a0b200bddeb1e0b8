#include "reward/picture_store.h"
#include "reward/reveal_window.h"
#include "support/pictures.h"
#include "support/test_game.h"
#include "toolkit/loadable.h"
#include "toolkit/twips.h"

#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <QWindow>

class TestRevealWindow : public QObject
{
    Q_OBJECT

private slots:
    void the_window_stands_as_designed();
    void the_window_shows_the_picture_pixel_for_pixel();
    void a_keyboard_close_does_not_take_the_window_away();
};

void TestRevealWindow::the_window_stands_as_designed()
{
    RevealWindow vitra;
    // No caption bar and no border: its outer size is the picture's area.
    QVERIFY(vitra.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!vitra.parentWidget());
    QCOMPARE(outer_width(vitra), 4695.0f);
    QCOMPARE(outer_height(vitra), 510.0f);
    QCOMPARE(vitra.telka.pos(), QPoint(to_pixels(360), 0));
    QVERIFY(vitra.telka.picture().isNull());
}

// Run at scale 1 and again on a HiDPI screen, where the picture drawn at twice
// the size lands pixel for pixel on the device pixels.
void TestRevealWindow::the_window_shows_the_picture_pixel_for_pixel()
{
    Loadable<PictureStore> girls;
    RevealWindow vitra;
    ImageView& telka = vitra.telka;
    telka.set_picture(girls->girl(1));
    vitra.show();

    // The picture's natural size, whatever its file's density says.
    QCOMPARE(telka.size(), PictureStore::SIZES[1].toSize() / TWIPS_PER_PIXEL);
    const qreal ratio = screen_ratio();
    const QImage shown = telka.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), telka.size() * ratio);
    const QImage picture = telka.picture().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, picture.copy(QRect(QPoint(), shown.size())));
}

void TestRevealWindow::a_keyboard_close_does_not_take_the_window_away()
{
    TestGame test;
    test.deal({"p10", "k10"}, {"b10", "b8"});
    RevealWindow& vitra = test.vitra();
    // A close from the window system, as its keyboard close sends one.
    QVERIFY(!vitra.windowHandle()->close());
    QVERIFY(vitra.isVisible());
    QVERIFY(test.game.vitra.loaded());

    // The reward steps go on as before.
    const float width = PictureStore::SIZES[1].width();
    test.stand();
    QCOMPARE(outer_height(vitra), on_screen(300 + width / 10));
    test.deal({"p10", "k6", "p9"}, {"b10", "b8"});
    test.hit();
    QCOMPARE(outer_height(vitra), on_screen(on_screen(300 + width / 10) - width / 20));
}

QTEST_MAIN(TestRevealWindow)
#include "tst_reveal_window.moc"
