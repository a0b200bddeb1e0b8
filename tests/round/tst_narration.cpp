/*
 * Checks what the game tells a screen reader. Each scripted play of deals, hits and stands runs
 * through ListenedGame. After every click it compares the recorded announcements with the expected
 * lines. It also searches the whole accessibility tree, plus any announcements made since the last
 * check, for the name of a card whose slot is hidden. Two more tests use the real ModalMessageBox
 * with a repeating timer. While the end message is modal, the timer reads the box or the tree and
 * then clicks OK, so the click that raised the box can return.
 */
#include "cards/card.h"
#include "support/test_game.h"
#include "toolkit/message_box.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Every text the accessibility tree offers, from the application down: both
// windows and anything else the game shows.
QStringList tree_texts()
{
    QStringList texts;
    QSet<QAccessible::Id> seen;
    // Held in a std::function so the lambda can call itself; it captures texts, seen and itself by
    // reference.
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        // The set of unique ids stops a node reachable by two paths from being walked twice, and
        // null children are skipped.
        if (!node || seen.contains(QAccessible::uniqueId(node)))
            return;
        seen.insert(QAccessible::uniqueId(node));
        for (QAccessible::Text type : {QAccessible::Name, QAccessible::Description,
                                       QAccessible::Value, QAccessible::Help})
            texts << node->text(type);
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    // Starting from the application object reaches every top-level window, including a message box
    // while it is up.
    walk(QAccessible::queryAccessibleInterface(qApp));
    // Drops empty texts, which most nodes give for the kinds they lack.
    texts.removeAll(QString());
    return texts;
}

// The game with its announcements kept; after every click it checks that
// nothing a screen reader can learn names a card out of sight.
struct ListenedGame : TestGame
{
    // Each of deal, hit and stand runs TestGame's own action and then the check, so a leak is
    // caught at the click that caused it rather than at the end of the play.
    void deal(const QStringList& player, const QStringList& dealer = {})
    {
        TestGame::deal(player, dealer);
        check_what_is_told();
    }
    void hit()
    {
        TestGame::hit();
        check_what_is_told();
    }
    void stand()
    {
        TestGame::stand();
        check_what_is_told();
    }

    // One line per leak, as "<text> tells <card>"; the test expects it to stay empty.
    QStringList hidden_cards_told;

private:
    // Builds the set of names shown in visible slots: player slot i shows deck[DECK_BASE + i] and
    // dealer slot i shows deck[DEALER_BASE + i]. Every told text is then searched,
    // case-insensitively, for each of the CARD_COUNT names outside that set.
    void check_what_is_told()
    {
        // Slots tell of their changes once the click is over.
        QCoreApplication::processEvents();
        QSet<QString> seen;
        for (int i = 0; i < HAND_SLOTS; ++i) {
            if (tavlo().ig[i]->isVisible())
                seen << card_name(card_index(state().deck[DECK_BASE + i]));
            if (tavlo().vr[i]->isVisible())
                seen << card_name(card_index(state().deck[DEALER_BASE + i]));
        }
        // Only announcements since the previous check count, because an earlier round's lines may
        // rightly name cards that a new deal has hidden again.
        const QStringList told = tree_texts() + announcements.said.mid(said_checked_);
        said_checked_ = announcements.said.size();
        for (const QString& text : told)
            for (int card = 0; card < CARD_COUNT; ++card)
                if (!seen.contains(card_name(card))
                    && text.contains(card_name(card), Qt::CaseInsensitive))
                    hidden_cards_told << text + " tells " + card_name(card);
    }

    // Index into announcements.said of the first line not yet checked.
    qsizetype said_checked_ = 0;
};

using Play = std::function<void(ListenedGame&)>;

} // namespace

// Registers Play with the meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(Play)

class TestNarration : public QObject
{
    Q_OBJECT

private slots:
    void each_click_says_what_it_put_in_sight_data();
    void each_click_says_what_it_put_in_sight();
    void the_end_message_is_read_as_a_message_box();
    void nothing_said_before_stays_to_be_read_while_a_click_runs();
};

void TestNarration::each_click_says_what_it_put_in_sight_data()
{
    QTest::addColumn<Play>("play");
    QTest::addColumn<QStringList>("said");

    // The returned lambda captures player and dealer by value, so it outlives the helper's
    // arguments.
    const auto deal = [](QStringList player, QStringList dealer = {}) {
        return [=](ListenedGame& game) { game.deal(player, dealer); };
    };
    // A queen counts 3 and a nine 9, so the deal is told as 12 points.
    QTest::newRow("deal") << Play(deal({"pD", "c9"}))
                          << QStringList{"Ваши карты: дама пик, девятка червей. 12 очков."};
    // Two aces are 11 + 11 = 22. The round ends at the deal, so the dealer's cards are never told.
    QTest::newRow("golden hand")
        << Play(deal({"pT", "cT"}, {"kT"}))
        << QStringList{"Ваши карты: туз пик, туз червей. 22 очка. "
                       "Золотое очко, кон окончен без победителя."};
    // The third player card is the one the Hit draws: 10 + 6 = 16 at the deal, then a jack's 2
    // makes 18.
    QTest::newRow("hit") << Play([](ListenedGame& game) {
        game.deal({"p10", "k6", "pV"});
        game.hit();
    }) << QStringList{"Ваши карты: десятка пик, шестёрка треф. 16 очков.",
                      "Карта: валет пик. 18 очков."};
    QTest::newRow("hit to 21") << Play([](ListenedGame& game) {
        game.deal({"p6", "k6", "c9"});
        game.hit();
    }) << QStringList{"Ваши карты: шестёрка пик, шестёрка треф. 12 очков.",
                      "Карта: девятка червей. 21 очко."};
    // 16 plus the drawn nine is 25, a bust. The dealer's hand, an ace's 11 plus a king's 4 = 15,
    // is then told with the dealer's win.
    QTest::newRow("bust") << Play([](ListenedGame& game) {
        game.deal({"p10", "k6", "b9"}, {"cT", "bK"});
        game.hit();
    }) << QStringList{"Ваши карты: десятка пик, шестёрка треф. 16 очков.",
                      "Карта: девятка бубен. Перебор: 25 очков. "
                      "Карты сдающего: туз червей, король бубен. 15 очков. "
                      "Выиграл сдающий. Победы: ваши 0, сдающего 1."};
    QTest::newRow("stand, the dealer wins") << Play([](ListenedGame& game) {
        game.deal({"p10", "k6"}, {"c10", "b8"});
        game.stand();
    }) << QStringList{"Ваши карты: десятка пик, шестёрка треф. 16 очков.",
                      "Карты сдающего: десятка червей, восьмёрка бубен. 18 очков. "
                      "Выиграл сдающий. Победы: ваши 0, сдающего 1."};
    QTest::newRow("stand, the player wins") << Play([](ListenedGame& game) {
        game.deal({"p10", "k9"}, {"c10", "b8"});
        game.stand();
    }) << QStringList{"Ваши карты: десятка пик, девятка треф. 19 очков.",
                      "Карты сдающего: десятка червей, восьмёрка бубен. 18 очков. "
                      "Вы выиграли. Победы: ваши 1, сдающего 0."};
    // Both hands are 18, and a tie goes to the dealer.
    QTest::newRow("stand, a tie") << Play([](ListenedGame& game) {
        game.deal({"p10", "k8"}, {"c10", "b8"});
        game.stand();
    }) << QStringList{"Ваши карты: десятка пик, восьмёрка треф. 18 очков.",
                      "Карты сдающего: десятка червей, восьмёрка бубен. 18 очков. "
                      "Ничья, выиграл сдающий. Победы: ваши 0, сдающего 1."};
    // The player stands on 19 after the hit, so the dealer draws on 16 and the nine takes it to
    // 25.
    QTest::newRow("stand, the dealer busts after a hit") << Play([](ListenedGame& game) {
        game.deal({"p10", "kV", "k7"}, {"c10", "b6", "p9"});
        game.hit();
        game.stand();
    }) << QStringList{"Ваши карты: десятка пик, валет треф. 12 очков.",
                      "Карта: семёрка треф. 19 очков.",
                      "Карты сдающего: десятка червей, шестёрка бубен, девятка пик. 25 очков. "
                      "Вы выиграли. Победы: ваши 1, сдающего 0."};
    // The second deal hides the dealer's cards again, so the names told at the earlier stand must
    // not count as leaks.
    QTest::newRow("next round, hidden again") << Play([](ListenedGame& game) {
        game.deal({"p10", "k9"}, {"c10", "b8"});
        game.stand();
        game.deal({"b6", "c6", "pK"}, {"kD", "kK"});
    }) << QStringList{"Ваши карты: десятка пик, девятка треф. 19 очков.",
                      "Карты сдающего: десятка червей, восьмёрка бубен. 18 очков. "
                      "Вы выиграли. Победы: ваши 1, сдающего 0.",
                      "Ваши карты: шестёрка бубен, шестёрка червей. 12 очков."};
    QTest::newRow("the end message") << Play([](ListenedGame& game) {
        // This pic_index makes the deal raise the end message, as the QCOMPARE below checks. The
        // announcement still comes once the message is shown.
        game.game.reveal.pic_index = 10;
        game.deal({"pD", "c9"});
        QCOMPARE(game.messages.shown,
                 QStringList{"Всё, конец, пока что, ждите обновлений :)"});
    }) << QStringList{"Ваши карты: дама пик, девятка червей. 12 очков."};
}

void TestNarration::each_click_says_what_it_put_in_sight()
{
    QFETCH(Play, play);
    QFETCH(QStringList, said);

    ListenedGame game;
    play(game);
    // A failed QCOMPARE inside the play only returns from the lambda, so the failure is caught
    // here before more checks run on a half-played game.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(game.announcements.said, said);
    QVERIFY2(game.hidden_cards_told.isEmpty(), qPrintable(game.hidden_cards_told.join('\n')));
}

void TestNarration::the_end_message_is_read_as_a_message_box()
{
    // The real box: a screen reader reads an alert with the message in it,
    // and the deal is told only once the box is closed.
    StackedSource random;
    // A real modal box, unlike TestGame's recorder, so the click blocks inside the box's event
    // loop until the timer closes it.
    ModalMessageBox messages(QStringLiteral("Tavlo"));
    AnnouncementRecorder announcements;
    Game game(random, messages, &announcements);
    game.reveal.pic_index = 10;

    // Filled only from inside the timer, and compared only after the click returns.
    QAccessible::Role role = QAccessible::NoRole;
    QStringList box_texts;
    // Starts as a line that can never match, so the test fails if the timer never finds the box.
    QStringList said_while_up{"the box never came up"};
    QTimer closer;
    // Polling every 10 ms works because the modal event loop keeps serving timers while mouseClick
    // is blocked.
    closer.setInterval(10);
    connect(&closer, &QTimer::timeout, &closer, [&] {
        // Before the box is up there is no modal widget, and the tick does nothing.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(box);
        role = node->role();
        // The message is looked for both in the box's Value text and in each child's Name.
        box_texts << node->text(QAccessible::Value);
        for (int i = 0; i < node->childCount(); ++i)
            box_texts << node->child(i)->text(QAccessible::Name);
        // Copied while the box is still up: the deal must not have been announced yet.
        said_while_up = announcements.said;
        // Clicking OK ends the box's event loop, letting the click on Command1 finish.
        box->button(QMessageBox::Ok)->click();
    });
    closer.start();
    random.stack_hands({"pD", "c9"});
    QTest::mouseClick(game.tavlo.Command1, Qt::LeftButton);
    // Stopped so no later tick clicks another box.
    closer.stop();

    QCOMPARE(said_while_up, QStringList{});
    QCOMPARE(role, QAccessible::AlertMessage);
    QVERIFY2(box_texts.contains("Всё, конец, пока что, ждите обновлений :)"),
             qPrintable(box_texts.join(" | ")));
    QCOMPARE(announcements.said, QStringList{"Ваши карты: дама пик, девятка червей. 12 очков."});
}

void TestNarration::nothing_said_before_stays_to_be_read_while_a_click_runs()
{
    // The game's own announcer: where a notification carries what was said,
    // it stays in the window to be read until the next click.
    StackedSource random;
    ModalMessageBox messages(QStringLiteral("Tavlo"));
    // No recorder is passed, so the game uses its own announcer, whose text stays in the window
    // for the tree walk to find.
    Game game(random, messages);
    random.stack_hands({"p10", "k8"}, {"c10", "b9"});
    // Deal, then stand: standing turns over the dealer's ten and nine, and the next line checks
    // that they are showing.
    QTest::mouseClick(game.tavlo.Command1, Qt::LeftButton);
    QTest::mouseClick(game.tavlo.Command3, Qt::LeftButton);
    QVERIFY(game.tavlo.vr[0]->isVisible());

    // The next deal hides the dealer's ten and nine, then stops on the end
    // message: a screen reader may walk the window while it is up.
    game.reveal.pic_index = 10;
    // Starts as a line that can never match, so the test fails if the box never came up.
    QStringList read_while_up{"the box never came up"};
    QTimer closer;
    closer.setInterval(10);
    connect(&closer, &QTimer::timeout, &closer, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // The whole tree is taken while the box is up, so it holds whatever the previous click
        // left to be read.
        read_while_up = tree_texts();
        box->button(QMessageBox::Ok)->click();
    });
    closer.start();
    // The new deal hides the dealer's slots before the end message appears.
    random.stack_hands({"pD", "c9"}, {"kK", "bK"});
    QTest::mouseClick(game.tavlo.Command1, Qt::LeftButton);
    closer.stop();

    // Neither of the stood round's dealer cards may be named anywhere in the tree while they are
    // hidden.
    for (const QString& hidden : {card_name(card_named("c10")), card_name(card_named("b9"))})
        for (const QString& text : std::as_const(read_while_up))
            QVERIFY2(!text.contains(hidden, Qt::CaseInsensitive), qPrintable(text));
}

// A full QApplication, since the tests build widgets and walk the accessibility tree.
QTEST_MAIN(TestNarration)
#include "tst_narration.moc"
