/*
 * Checks the card layer from end to end. card_index maps a TaggedValue to one of the CARD_COUNT
 * cards, and face_name and card_name give that card's face key and its spoken Russian name.
 * card_named maps a face key back to its card, and add_points adds a card's points to a running
 * TaggedValue total. show_card ties these to the picture store: it sizes an ImageView to the face
 * and records the card's name as the slot's subject. Both picture tests make their own Loadable
 * store, which is loaded on the first lookup.
 */
#include "cards/card.h"
#include "cards/card_store.h"
#include "cards/tagged_value.h"
#include "support/pictures.h"
#include "toolkit/image_view.h"
#include "toolkit/twips.h"

#include <QApplication>
#include <QImage>
#include <QTest>

// Each _data slot fills a table, and QTest runs the matching slot once for each row of that table.
class TestCards : public QObject
{
    Q_OBJECT

private slots:
    void every_value_has_a_face_and_points_data();
    void every_value_has_a_face_and_points();
    void a_face_name_names_one_card_data();
    void a_face_name_names_one_card();
    void totals_data();
    void totals();
    void show_card_gives_the_face_at_its_natural_size();
    void a_card_slot_shows_the_face_pixel_for_pixel_data();
    void a_card_slot_shows_the_face_pixel_for_pixel();
};

void TestCards::every_value_has_a_face_and_points_data()
{
    QTest::addColumn<TaggedValue>("card");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("points");

    // The deck holds cards as single-precision numbers.
    const char* suits[] = {"spades", "clubs", "diamonds", "hearts"};
    // Cards are indexed as 4 * rank + suit, so the suit changes fastest. Card 17 is rank 4, suit
    // 1: the ten of clubs, face "k10". Card 34 is rank 8, suit 2: the ace of diamonds, "bT".
    const char* ranks[] = {"six", "seven", "eight", "nine", "ten", "jack", "queen", "king", "ace"};
    const char* letters = "pkbc";
    const char* texts[] = {"6", "7", "8", "9", "10", "V", "D", "K", "T"};
    // Said as a Russian player says it: the rank, then the suit in the genitive.
    const char* russian_suits[] = {"пик", "треф", "бубен", "червей"};
    const char* russian_ranks[] = {"шестёрка", "семёрка", "восьмёрка", "девятка", "десятка",
                                   "валет",    "дама",    "король",    "туз"};
    // Points go by rank. Jack, queen and king count 2, 3 and 4, and the ace counts 11, so one suit
    // totals 60 and the whole deck 240.
    const int points[] = {6, 7, 8, 9, 10, 2, 3, 4, 11};
    for (int rank = 0; rank < 9; ++rank)
        for (int suit = 0; suit < 4; ++suit)
            QTest::addRow("%s of %s", ranks[rank], suits[suit])
                << TaggedValue::single(static_cast<float>(4 * rank + suit))
                << QLatin1Char(letters[suit]) + QLatin1String(texts[rank])
                << QString::fromUtf8(russian_ranks[rank]) + ' '
                       + QString::fromUtf8(russian_suits[suit])
                << points[rank];

    // An integer names the same card as a single of equal value.
    QTest::newRow("integer 34") << TaggedValue::integer(34) << "bT" << "туз бубен" << 11;
    // The test expects values outside 0 to 35, and values that are not whole, to read as card 35.
    // An empty value reads as card 0.
    QTest::newRow("36 falls to the ace of hearts")
        << TaggedValue::integer(36) << "cT" << "туз червей" << 11;
    QTest::newRow("-1 falls to the ace of hearts")
        << TaggedValue::integer(-1) << "cT" << "туз червей" << 11;
    QTest::newRow("2.5 falls to the ace of hearts")
        << TaggedValue::single(2.5f) << "cT" << "туз червей" << 11;
    QTest::newRow("empty is card 0") << TaggedValue() << "p6" << "шестёрка пик" << 6;
}

void TestCards::every_value_has_a_face_and_points()
{
    QFETCH(TaggedValue, card);
    QFETCH(QString, face);
    QFETCH(QString, name);
    QFETCH(int, points);

    QCOMPARE(face_name(card_index(card)), face);
    QCOMPARE(card_name(card_index(card)), name);
    // The total starts empty, which adds as zero, so after one add it holds just this card's
    // points.
    TaggedValue total;
    add_points(card, total);
    QCOMPARE(total.number(), double(points));
}

void TestCards::a_face_name_names_one_card_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("card");
    // Every face name must map back to its own index, and any name outside the deck gives -1.
    for (int card = 0; card < CARD_COUNT; ++card)
        QTest::addRow("%s", qPrintable(face_name(card))) << face_name(card) << card;
    QTest::newRow("a rank no card has") << "p5" << -1;
    QTest::newRow("a suit no card has") << "x6" << -1;
    QTest::newRow("a Cyrillic rank") << "pТ" << -1;
    QTest::newRow("nothing") << "" << -1;
}

void TestCards::a_face_name_names_one_card()
{
    QFETCH(QString, face);
    QFETCH(int, card);
    QCOMPARE(card_named(face), card);
}

void TestCards::totals_data()
{
    QTest::addColumn<QStringList>("faces");
    QTest::addColumn<QString>("total");

    QTest::newRow("one ace") << QStringList{"cT"} << "11";
    QTest::newRow("two aces, the golden hand") << QStringList{"cT", "pT"} << "22";
    // Jack 2 plus queen 3 gives 5, and king 4 plus ten 10 gives 14.
    QTest::newRow("jack and queen") << QStringList{"pV", "kD"} << "5";
    QTest::newRow("king and ten") << QStringList{"bK", "c10"} << "14";
    QTest::newRow("whole deck")
        << [] {
               QStringList all;
               for (int card = 0; card < CARD_COUNT; ++card)
                   all << face_name(card);
               return all;
           }()
        << "240";
}

void TestCards::totals()
{
    QFETCH(QStringList, faces);
    QFETCH(QString, total);

    TaggedValue sum;
    for (const QString& face : faces)
        add_points(TaggedValue::single(static_cast<float>(card_named(face))), sum);
    QCOMPARE(sum.kind(), TaggedValue::Kind::Integer);
    QCOMPARE(sum.text(), total);
}

void TestCards::show_card_gives_the_face_at_its_natural_size()
{
    // The store is not loaded until show_card first needs a face.
    Loadable<CardStore> kards;
    ImageView slot;
    // The slot starts at a card slot's size, so the size check below shows that show_card resized
    // it.
    slot.resize(81, 97);

    show_card(slot, TaggedValue::single(17.0f), kards);
    QVERIFY(kards.loaded());
    // Natural sizes are the faces' twips at 15 twips per pixel. "k10" is 1530 x 2385 twips, which
    // is 102 x 159 pixels, while the other faces' 2355 twips give a height of 157.
    QCOMPARE(slot.size(), QSize(102, 159));
    // Equal cache keys mean the slot shows the store's own pixmap for that face.
    QCOMPARE(slot.picture().cacheKey(), kards->face("k10").cacheKey());
    QCOMPARE(slot.subject(), QString("десятка треф"));

    show_card(slot, TaggedValue::single(35.0f), kards);
    QCOMPARE(slot.size(), QSize(102, 157));
    QCOMPARE(slot.picture().cacheKey(), kards->face("cT").cacheKey());
    QCOMPARE(slot.subject(), QString("туз червей"));
}

void TestCards::a_card_slot_shows_the_face_pixel_for_pixel_data()
{
    QTest::addColumn<TaggedValue>("card");
    QTest::newRow("ace of hearts") << TaggedValue::single(35.0f);
    QTest::newRow("ten of clubs, the taller face") << TaggedValue::single(17.0f);
}

// Run at scale 1 and again on a HiDPI screen, where the face drawn at twice
// the size lands pixel for pixel on the device pixels.
void TestCards::a_card_slot_shows_the_face_pixel_for_pixel()
{
    QFETCH(TaggedValue, card);

    Loadable<CardStore> kards;
    QWidget table;
    ImageView slot(&table);
    show_card(slot, card, kards);
    // A card slot shows the top-left 81 x 97 pixels of its face and scales nothing.
    set_height(slot, 1455);
    set_width(slot, 1215);
    table.show();
    QCOMPARE(slot.size(), QSize(81, 97));

    const qreal ratio = screen_ratio();
    // The grab is in device pixels. At ratio 2 it is 162 x 194 and is compared with that much of
    // the top-left of the face, which the store hands out at twice the size there.
    const QImage shown = slot.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), slot.size() * ratio);
    const QImage face = slot.picture().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, face.copy(QRect(QPoint(), shown.size())));
}

QTEST_MAIN(TestCards)
#include "tst_card.moc"
