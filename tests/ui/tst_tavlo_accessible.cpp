#include "cards/card.h"
#include "support/accessible_texts.h"
#include "support/test_game.h"
#include "toolkit/image_view.h"

#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <functional>

namespace {

using Play = std::function<void(TestGame&)>;

// The whole tree under the application: both windows and anything else it shows.
QList<QAccessibleInterface*> whole_tree()
{
    QList<QAccessibleInterface*> nodes;
    QSet<QAccessible::Id> seen;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (!node || seen.contains(QAccessible::uniqueId(node)))
            return;
        seen.insert(QAccessible::uniqueId(node));
        nodes << node;
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(qApp));
    return nodes;
}

struct Slot
{
    ImageView* view;
    int card;
    QString description;
};

// The eighteen card slots with the card each holds since the last deal (-1 before the first).
QList<Slot> card_slots(TestGame& test)
{
    const bool dealt = !test.state().ig_last.is_empty();
    QList<Slot> all;
    const auto card_in = [&](int deck_slot) {
        return dealt ? card_index(test.state().deck[deck_slot]) : -1;
    };
    for (int i = 0; i < HAND_SLOTS; ++i) {
        all << Slot{test.tavlo().ig[i], card_in(DECK_BASE + i), "Ваша карта"};
        all << Slot{test.tavlo().vr[i], card_in(DEALER_BASE + i), "Карта сдающего"};
    }
    return all;
}

// Cards the player cannot see: every card but those in visible slots.
QList<int> unseen_cards(TestGame& test)
{
    QSet<int> seen;
    for (const Slot& slot : card_slots(test))
        if (slot.view->isVisible() && slot.card >= 0)
            seen.insert(slot.card);
    QList<int> unseen;
    for (int card = 0; card < CARD_COUNT; ++card)
        if (!seen.contains(card))
            unseen << card;
    return unseen;
}

// The first text that tells one of these cards, by its Russian name or its face name.
QString text_telling(const QStringList& texts, const QList<int>& cards)
{
    for (int card : cards) {
        const QRegularExpression face(QStringLiteral("\\b%1\\b").arg(face_name(card)));
        for (const QString& text : texts)
            if (text.contains(card_name(card), Qt::CaseInsensitive) || text.contains(face))
                return text + " tells " + card_name(card);
    }
    return {};
}

void deal_and_hit(TestGame& test, const QStringList& player, const QStringList& dealer, int hits)
{
    test.deal(player, dealer);
    for (int i = 0; i < hits; ++i)
        test.hit();
}

} // namespace

Q_DECLARE_METATYPE(Play)

class TestTavloAccessible : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void the_tree_tells_only_the_cards_in_sight_data();
    void the_tree_tells_only_the_cards_in_sight();
    void controls_are_named_in_russian_data();
    void controls_are_named_in_russian();
    void slot_names_follow_what_the_player_sees();
};

void TestTavloAccessible::initTestCase()
{
    // As a screen reader on the bus would. The offscreen platform has no bridge
    // to report to, so the tests read the tree and the reports directly.
    QAccessible::setActive(true);
}

void TestTavloAccessible::the_tree_tells_only_the_cards_in_sight_data()
{
    QTest::addColumn<Play>("play");

    QTest::newRow("start-up") << Play([](TestGame&) {});
    QTest::newRow("deal") << Play([](TestGame& test) { test.deal({"p10", "k6"}, {"cT", "bK"}); });
    QTest::newRow("hit") << Play([](TestGame& test) {
        deal_and_hit(test, {"p10", "k6", "pV"}, {"cT", "bK"}, 1);
    });
    QTest::newRow("bust") << Play([](TestGame& test) {
        deal_and_hit(test, {"p10", "k6", "b7"}, {"cT", "bK"}, 1);
    });
    QTest::newRow("stand, dealer draws two") << Play([](TestGame& test) {
        deal_and_hit(test, {"p10", "k8"}, {"c10", "b8"}, 0);
        test.stand();
    });
    QTest::newRow("stand after two hits, dealer draws three") << Play([](TestGame& test) {
        deal_and_hit(test, {"p6", "k6", "pV", "kV"}, {"c6", "b6", "c7"}, 2);
        test.stand();
    });
    QTest::newRow("golden hand") << Play([](TestGame& test) { test.deal({"pT", "cT"}, {"kT"}); });
    QTest::newRow("deal after a long round") << Play([](TestGame& test) {
        deal_and_hit(test, {"p6", "k6", "pV", "kV"}, {"c6", "b6", "c7"}, 2);
        test.stand();
        test.deal({"b9", "c9"}, {"pD", "kK"});
    });
    QTest::newRow("deal after a bust") << Play([](TestGame& test) {
        deal_and_hit(test, {"p10", "k6", "b7"}, {"cT", "bK"}, 1);
        test.deal({"b9", "c9", "pK"}, {"pD", "kK"});
    });
}

void TestTavloAccessible::the_tree_tells_only_the_cards_in_sight()
{
    QFETCH(Play, play);

    TestGame test;
    play(test);

    const QList<QAccessibleInterface*> tree = whole_tree();
    QSet<QObject*> reached;
    for (QAccessibleInterface* node : tree)
        reached.insert(node->object());
    QVERIFY(reached.contains(&test.tavlo()));
    QVERIFY(reached.contains(&test.vitra()));

    // Every visible slot with a face is named by its card, every other says nothing.
    for (const Slot& slot : card_slots(test)) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(slot.view);
        QVERIFY(reached.contains(slot.view));
        QCOMPARE(node->role(), QAccessible::Graphic);
        const bool in_sight = slot.view->isVisible() && slot.card >= 0;
        // A visible slot is one the player sees: the window is wide enough for it.
        if (in_sight)
            QVERIFY(test.tavlo().client->rect().contains(slot.view->geometry()));
        QCOMPARE(node->text(QAccessible::Name), in_sight ? card_name(slot.card) : QString());
        QCOMPARE(node->text(QAccessible::Description), in_sight ? slot.description : QString());
        if (!in_sight) {
            QStringList texts = every_text_of(node);
            texts.removeAll(slot.view->objectName());
            QVERIFY2(texts.isEmpty(), qPrintable(texts.join(" | ")));
        }
    }

    QCOMPARE(QAccessible::queryAccessibleInterface(&test.vitra().telka)->text(QAccessible::Name),
             QString("Картина"));

    const QList<int> unseen = unseen_cards(test);
    for (QAccessibleInterface* node : tree) {
        const QString telling = text_telling(every_text_of(node), unseen);
        QVERIFY2(telling.isEmpty(), qPrintable(telling));
    }
}

void TestTavloAccessible::controls_are_named_in_russian_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("described");

    QTest::newRow("dealer's points") << "txt_vr_och" << QAccessible::EditableText << "Очки сдающего"
                                     << false;
    QTest::newRow("dealer's wins") << "txt_vr_schet" << QAccessible::EditableText
                                   << "Победы сдающего" << false;
    QTest::newRow("player's points") << "txt_ig_och" << QAccessible::EditableText << "Ваши очки"
                                     << false;
    QTest::newRow("player's wins") << "txt_ig_schet" << QAccessible::EditableText << "Ваши победы"
                                   << false;
    QTest::newRow("Deal") << "Command1" << QAccessible::Button << "Сдача" << true;
    QTest::newRow("Hit") << "Command2" << QAccessible::Button << "Ещё" << true;
    QTest::newRow("Stand") << "Command3" << QAccessible::Button << "Всё" << true;
}

void TestTavloAccessible::controls_are_named_in_russian()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(bool, described);

    TestGame test;
    test.deal({"p10", "k6"});
    auto* widget = test.tavlo().client->findChild<QWidget*>(control);
    QVERIFY(widget);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
    QCOMPARE(node->role(), role);
    QCOMPARE(node->text(QAccessible::Name), name);

    const QString description = node->text(QAccessible::Description);
    QCOMPARE(!description.isEmpty(), described);
    if (described)
        QVERIFY2(description.contains(QRegularExpression("^[А-ЯЁ][а-яё ,:]+$")),
                 qPrintable(description));

    // A box's value is its text, whatever the game last wrote there.
    if (auto* box = qobject_cast<QLineEdit*>(widget))
        QCOMPARE(node->text(QAccessible::Value), box->text());
}

void TestTavloAccessible::slot_names_follow_what_the_player_sees()
{
    TestGame test;
    Tavlo& tavlo = test.tavlo();
    // What each slot tells a screen reader whenever it reports a change.
    QList<QPair<ImageView*, QString>> reports;
    for (const Slot& slot : card_slots(test))
        connect(slot.view, &ImageView::spoken_changed, this, [&reports, view = slot.view] {
            reports << qMakePair(view, view->spoken_name() + " | " + view->spoken_description());
        });
    const auto reports_of = [&reports](ImageView* view) {
        QStringList told;
        for (const auto& [from, text] : reports)
            if (from == view)
                told << text;
        return told;
    };
    const auto check_no_report_tells_an_unseen_card = [&] {
        QStringList told;
        for (const auto& report : reports)
            told << report.second;
        const QString telling = text_telling(told, unseen_cards(test));
        QVERIFY2(telling.isEmpty(), qPrintable(telling));
    };

    test.deal({"p10", "k6", "pV"}, {"cT", "bK"});
    QCoreApplication::processEvents();
    check_no_report_tells_an_unseen_card();

    // A Hit brings the third card into sight: it gains its name once the click is over.
    reports.clear();
    test.hit();
    QVERIFY(reports.isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(reports_of(tavlo.ig[2]), QStringList{"валет пик | Ваша карта"});
    check_no_report_tells_an_unseen_card();

    // Once the round is over, the next deal puts new faces into that slot
    // and the dealer's and hides them: a screen reader hears the names go,
    // never the new cards.
    test.stand();
    QCoreApplication::processEvents();
    reports.clear();
    test.deal({"b9", "c9", "pK"}, {"pD", "kK"});
    QCoreApplication::processEvents();
    QCOMPARE(reports_of(tavlo.ig[2]), QStringList{" | "});
    QCOMPARE(reports_of(tavlo.ig[0]), QStringList{"девятка бубен | Ваша карта"});
    QCOMPARE(reports_of(tavlo.ig[1]), QStringList{"девятка червей | Ваша карта"});
    QCOMPARE(reports_of(tavlo.vr[0]), QStringList{" | "});
    check_no_report_tells_an_unseen_card();

    // Stand turns the dealer's cards over.
    reports.clear();
    test.stand();
    QCoreApplication::processEvents();
    QCOMPARE(reports_of(tavlo.vr[0]), QStringList{"дама пик | Карта сдающего"});
    QCOMPARE(reports_of(tavlo.vr[1]), QStringList{"король треф | Карта сдающего"});
    check_no_report_tells_an_unseen_card();
}



QTEST_MAIN(TestTavloAccessible)
#include "tst_tavlo_accessible.moc"
