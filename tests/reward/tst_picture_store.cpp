#include "reward/picture_store.h"
#include "support/pictures.h"
#include "toolkit/loadable.h"
#include "toolkit/twips.h"

#include <QGuiApplication>
#include <QImage>
#include <QTest>

// Run at scale 1 and again with QT_SCALE_FACTOR=2: on a HiDPI screen the store
// hands out the pictures drawn at twice the size, and every natural size, in
// logical pixels and twips, stays that of the 1x picture.

class TestPictureStore : public QObject
{
    Q_OBJECT

private slots:
    void every_reward_picture_by_its_index_data();
    void every_reward_picture_by_its_index();
    void a_lookup_loads_the_store_and_unloading_twice_is_harmless();

private:
    Loadable<PictureStore> girls_;
};

void TestPictureStore::every_reward_picture_by_its_index_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QSizeF>("natural");
    for (int i = 0; i <= PictureStore::LAST_PICTURE; ++i)
        QTest::addRow("girl(%d)", i) << i << PictureStore::SIZES[i];
}

void TestPictureStore::every_reward_picture_by_its_index()
{
    QFETCH(int, index);
    QFETCH(QSizeF, natural);

    const QPixmap girl = girls_->girl(index);
    verify_picture(girl, natural);
    // The start-up picture comes back as the sixth of every cycle.
    if (index == 6)
        QCOMPARE(girl.toImage(), girls_->girl(0).toImage());
}

void TestPictureStore::a_lookup_loads_the_store_and_unloading_twice_is_harmless()
{
    Loadable<PictureStore> girls;
    QVERIFY(!girls.loaded());
    QVERIFY(!girls->girl(8).isNull());
    QVERIFY(girls.loaded());

    for (int i = 0; i < 2; ++i) {
        girls.unload();
        QVERIFY(!girls.loaded());
    }
    QVERIFY(!girls->girl(0).isNull());
}

QTEST_MAIN(TestPictureStore)
#include "tst_picture_store.moc"
