#include "cards/card.h"
#include "cards/card_store.h"
#include "support/pictures.h"
#include "toolkit/loadable.h"
#include "toolkit/twips.h"

#include <QGuiApplication>
#include <QTest>

// Run at scale 1 and again with QT_SCALE_FACTOR=2: on a HiDPI screen the store
// hands out the faces drawn at twice the size, and every natural size, in
// logical pixels and twips, stays that of the 1x face.

class TestCardStore : public QObject
{
    Q_OBJECT

private slots:
    void every_face_by_its_name_data();
    void every_face_by_its_name();
    void a_lookup_loads_the_store_and_unloading_twice_is_harmless();

private:
    Loadable<CardStore> kards_;
};

void TestCardStore::every_face_by_its_name_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSizeF>("natural");
    for (int card = 0; card < CARD_COUNT; ++card) {
        const QString name = face_name(card);
        QTest::newRow(qPrintable(name))
            << name << (name == "k10" ? QSizeF(1530, 2385) : QSizeF(1530, 2355));
    }
}

void TestCardStore::every_face_by_its_name()
{
    QFETCH(QString, name);
    QFETCH(QSizeF, natural);

    verify_picture(kards_->face(name), natural);
}

void TestCardStore::a_lookup_loads_the_store_and_unloading_twice_is_harmless()
{
    Loadable<CardStore> kards;
    QVERIFY(!kards.loaded());
    QVERIFY(!kards->face("cT").isNull());
    QVERIFY(kards.loaded());
    // Any other name than the 36 finds no picture.
    QVERIFY(kards->face("p5").isNull());

    for (int i = 0; i < 2; ++i) {
        kards.unload();
        QVERIFY(!kards.loaded());
    }
    QVERIFY(!kards->face("p6").isNull());
}

QTEST_MAIN(TestCardStore)
#include "tst_card_store.moc"
