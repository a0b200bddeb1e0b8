#include "cards/card.h"
#include "cards/card_store.h"
#include "round/card_table.h"
#include "reward/picture_store.h"
#include "support/reward_sizes.h"
#include "support/test_game.h"
#include "toolkit/loadable.h"
#include "toolkit/twips.h"

#include <QGuiApplication>
#include <QImage>
#include <QTest>

// Run at scale 1 and again with QT_SCALE_FACTOR=2: on a HiDPI screen the stores
// hand out the pictures drawn at twice the size, and every natural size, in
// logical pixels and twips, stays that of the 1x picture.
class TestStores : public QObject
{
    Q_OBJECT

private slots:
    void every_face_by_its_name_data();
    void every_face_by_its_name();
    void every_reward_picture_by_its_index_data();
    void every_reward_picture_by_its_index();
    void a_lookup_loads_the_store_and_unloading_twice_is_harmless();
    void a_card_slot_shows_the_face_pixel_for_pixel_data();
    void a_card_slot_shows_the_face_pixel_for_pixel();
    void the_reward_window_shows_the_picture_pixel_for_pixel();

private:
    Loadable<CardStore> kards_;
    Loadable<PictureStore> girls_;
};

namespace {

// The screen's device pixels to a logical pixel: the pictures' own ratio.
qreal screen_ratio()
{
    return qApp->devicePixelRatio() > 1.0 ? 2.0 : 1.0;
}

// A picture's natural size, in twips, and that it is the picture for this screen.
void verify_picture(const QPixmap& picture, QSizeF natural)
{
    QVERIFY(!picture.isNull());
    const QSizeF logical = picture.deviceIndependentSize();
    QCOMPARE(QSizeF(to_twips(qRound(logical.width())), to_twips(qRound(logical.height()))),
             natural);
    QCOMPARE(picture.devicePixelRatio(), screen_ratio());
    // Drawn at the screen's density, not an enlarged 1x picture.
    QCOMPARE(QSizeF(picture.size()), logical * screen_ratio());
}

// What a widget shows on screen, in device pixels.
QImage shown(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage top_left(const QPixmap& picture, QSize device_pixels)
{
    return picture.toImage().convertToFormat(QImage::Format_RGB32).copy(QRect(QPoint(), device_pixels));
}

} // namespace

void TestStores::every_face_by_its_name_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSizeF>("natural");
    for (int card = 0; card < CARD_COUNT; ++card) {
        const QString name = face_name(card);
        QTest::newRow(qPrintable(name))
            << name << (name == "k10" ? QSizeF(1530, 2385) : QSizeF(1530, 2355));
    }
}

void TestStores::every_face_by_its_name()
{
    QFETCH(QString, name);
    QFETCH(QSizeF, natural);

    verify_picture(kards_->face(name), natural);
}

void TestStores::every_reward_picture_by_its_index_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QSizeF>("natural");
    for (int i = 0; i <= PictureStore::LAST_PICTURE; ++i)
        QTest::addRow("girl(%d)", i) << i << GIRL_SIZES[i];
}

void TestStores::every_reward_picture_by_its_index()
{
    QFETCH(int, index);
    QFETCH(QSizeF, natural);

    const QPixmap girl = girls_->girl(index);
    verify_picture(girl, natural);
    // The start-up picture comes back as the sixth of every cycle.
    if (index == 6)
        QCOMPARE(girl.toImage(), girls_->girl(0).toImage());
}

void TestStores::a_lookup_loads_the_store_and_unloading_twice_is_harmless()
{
    Loadable<CardStore> kards;
    Loadable<PictureStore> girls;
    QVERIFY(!kards.loaded());
    QVERIFY(!girls.loaded());

    QVERIFY(!kards->face("cT").isNull());
    QVERIFY(!girls->girl(8).isNull());
    QVERIFY(kards.loaded());
    QVERIFY(girls.loaded());

    for (int i = 0; i < 2; ++i) {
        kards.unload();
        girls.unload();
        QVERIFY(!kards.loaded());
        QVERIFY(!girls.loaded());
    }
    QVERIFY(!kards->face("p6").isNull());
}

void TestStores::a_card_slot_shows_the_face_pixel_for_pixel_data()
{
    QTest::addColumn<QString>("face");
    QTest::newRow("ace of hearts") << "cT";
    QTest::newRow("ten of clubs, the taller face") << "k10";
}

void TestStores::a_card_slot_shows_the_face_pixel_for_pixel()
{
    QFETCH(QString, face);

    TestGame test;
    test.deal({face, face == "cT" ? "p6" : "cT"});
    ImageView& slot = *test.tavlo().ig[0];
    QCOMPARE(slot.picture().cacheKey(), test.game.kards->face(face).cacheKey());

    // The slot cuts the face off at the card-slot size and scales nothing.
    QCOMPARE(slot.size(), QSize(to_pixels(CARD_WIDTH), to_pixels(CARD_HEIGHT)));
    const QImage grab = shown(slot);
    QCOMPARE(grab.size(), slot.size() * screen_ratio());
    QCOMPARE(grab, top_left(slot.picture(), grab.size()));
}

void TestStores::the_reward_window_shows_the_picture_pixel_for_pixel()
{
    TestGame test;
    test.deal({"p9", "p6"});
    ImageView& telka = test.vitra().telka;
    QCOMPARE(telka.picture().cacheKey(), test.game.girls->girl(1).cacheKey());

    QCOMPARE(telka.size(), GIRL_SIZES[1].toSize() / TWIPS_PER_PIXEL);
    const QImage grab = shown(telka);
    QCOMPARE(grab.size(), telka.size() * screen_ratio());
    QCOMPARE(grab, top_left(telka.picture(), grab.size()));
}

QTEST_MAIN(TestStores)
#include "tst_stores.moc"
