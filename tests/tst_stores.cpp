/*
 * Checks that every card face and every reward picture can be looked up, is not null and has its
 * expected natural size in twips. Each data function adds one row per face name or picture index.
 * The matching test looks the item up through a Loadable member, whose first use loads the store.
 * The last test uses fresh Loadables to show that a lookup loads a store, that unload empties it,
 * and that a later lookup loads it again.
 */
#include "cards/card.h"
#include "cards/card_store.h"
#include "reward/picture_store.h"
#include "support/reward_sizes.h"
#include "toolkit/loadable.h"
#include "toolkit/twips.h"

#include <QTest>

class TestStores : public QObject
{
    Q_OBJECT

private slots:
    void every_face_by_its_name_data();
    void every_face_by_its_name();
    void every_reward_picture_by_its_index_data();
    void every_reward_picture_by_its_index();
    void a_lookup_loads_the_store_and_unloading_twice_is_harmless();

private:
    // Shared by every row of a data-driven test, so a store loads on the first row and stays
    // loaded for the rest.
    Loadable<CardStore> kards_;
    Loadable<PictureStore> girls_;
};

void TestStores::every_face_by_its_name_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSizeF>("natural");
    for (int card = 0; card < CARD_COUNT; ++card) {
        const QString name = face_name(card);
        // Only "k10" is taller: 2385 twips high instead of 2355, with the same width of 1530.
        QTest::newRow(qPrintable(name))
            << name << (name == "k10" ? QSizeF(1530, 2385) : QSizeF(1530, 2355));
    }
}

void TestStores::every_face_by_its_name()
{
    QFETCH(QString, name);
    QFETCH(QSizeF, natural);

    const QPixmap& face = kards_->face(name);
    QVERIFY(!face.isNull());
    QCOMPARE(QSizeF(to_twips(face.width()), to_twips(face.height())), natural);
}

void TestStores::every_reward_picture_by_its_index_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QSizeF>("natural");
    // The bound is inclusive, so GIRL_SIZES needs LAST_PICTURE + 1 entries.
    for (int i = 0; i <= PictureStore::LAST_PICTURE; ++i)
        QTest::addRow("girl(%d)", i) << i << GIRL_SIZES[i];
}

void TestStores::every_reward_picture_by_its_index()
{
    QFETCH(int, index);
    QFETCH(QSizeF, natural);

    const QPixmap& girl = girls_->girl(index);
    QVERIFY(!girl.isNull());
    QCOMPARE(QSizeF(to_twips(girl.width()), to_twips(girl.height())), natural);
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

    // The second pass unloads stores that are already unloaded and must leave them that way
    // without failing.
    for (int i = 0; i < 2; ++i) {
        kards.unload();
        girls.unload();
        QVERIFY(!kards.loaded());
        QVERIFY(!girls.loaded());
    }
    // A lookup after unloading must load the store again.
    QVERIFY(!kards->face("p6").isNull());
}

QTEST_MAIN(TestStores)
#include "tst_stores.moc"
