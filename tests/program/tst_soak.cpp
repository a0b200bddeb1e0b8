/*
 * Drives the game with a seeded random player and checks the game's invariants after every action.
 * Player::choose picks an action, Player::play performs it through Qt's test events, and press
 * keeps a shadow of the round (dealt, in play, the player's last card, rounds settled) that check
 * compares against the game's own state and widgets. Look snapshots what the player sees, so that
 * About and closing the reward window can be shown to leave it unchanged. The test reads the seed
 * and action count from the environment, reports any fault with the last twelve actions, and ends
 * by exiting through the menu.
 */
#include "cards/card.h"
#include "support/event_loop.h"
#include "support/qt_log.h"
#include "support/test_game.h"
#include "toolkit/twips.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>

// A random player: every action a player can take, in random order, with the
// game's invariants checked after each one. `make test` plays a fixed seed;
// `make soak` plays a million actions from a seed it prints, and
// SOAK_SEED replays one.

namespace {

constexpr std::uint64_t STANDING_SEED = 20240611;
constexpr long long STANDING_ACTIONS = 6000;

// Reads an environment variable as an unsigned number, falling back to the default when it doesn't
// hold one, so SOAK_SEED and SOAK_ACTIONS are both optional.
unsigned long long setting(const char* name, unsigned long long otherwise)
{
    bool ok = false;
    const unsigned long long value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : otherwise;
}

enum class Action { Deal, Hit, Stand, About, CloseReward, Tab, Space, Type };

const char* name_of(Action action)
{
    switch (action) {
    case Action::Deal: return "Deal";
    case Action::Hit: return "Hit";
    case Action::Stand: return "Stand";
    case Action::About: return "About";
    case Action::CloseReward: return "keyboard close of the reward window";
    case Action::Tab: return "Tab";
    case Action::Space: return "Space";
    case Action::Type: return "typing into a box";
    }
    return "?";
}

// What the player can see of the game, to check that an action that should
// change nothing changed nothing.
struct Look
{
    std::array<QString, 4> boxes;
    std::array<bool, 3> buttons{};
    int table_width = 0;
    QSize reward;
    int pic_index = 0;
    // The defaulted comparison compares every field, so any visible change to a box, a button's
    // visibility, the table width, the reward size or the picture index makes two looks differ.
    friend bool operator==(const Look&, const Look&) = default;
};

class Player
{
public:
    Player(TestGame& test, std::uint64_t seed)
        : test_(test), game_(test.game), tavlo_(test.game.tavlo), choice_(seed)
    {
    }

    // Plays one action and returns what went wrong, or nothing.
    QString play();
    QString history() const;
    // Counted by press whenever its shadow of the round ends one; check requires the game's wins
    // for both sides to add up to this.
    long long settled = 0;
    long long pictures = 0;  // moves to another picture
    long long messages = 0;
    long long ends = 0;      // the end of the pictures, once a cycle

private:
    Action choose();
    void press(QPushButton* button);
    QString check();
    Look look() const;
    int player_total(int last) const;

    TestGame& test_;
    Game& game_;
    Tavlo& tavlo_;
    std::mt19937_64 choice_;
    // Whether the round's Hit and Stand buttons should be on offer rather than Deal; check
    // compares the buttons against it.
    bool in_play_ = false;
    // Before the first deal, every deck slot must stay empty.
    bool dealt_ = false;
    // The player's last card as an offset from DECK_BASE: 1 after a deal, one more for each hit.
    int ig_last_ = 0;
    int pic_index_ = 0;
    // A ring of the last twelve actions, indexed by played_ modulo its size.
    std::array<Action, 12> recent_{};
    long long played_ = 0;
};

Action Player::choose()
{
    // Mostly the round's buttons, as a player plays; the rest now and then.
    const int roll = std::uniform_int_distribution<int>(0, 99)(choice_);
    // Rolls 0 to 54 press a round button: 0 to 44 hit below 16 and stand otherwise, 45 to 49 hit,
    // 50 to 54 stand; then Tab takes 55 to 66, Space 67 to 78, typing 79 to 88, About 89 to 94 and
    // the reward window's close 95 to 99.
    if (roll < 55) {
        if (!in_play_)
            return Action::Deal;
        // Mostly as a sensible player would, so that rounds are won often
        // enough for the pictures to come round; now and then on a whim.
        if (roll < 45)
            return player_total(ig_last_) < 16 ? Action::Hit : Action::Stand;
        return roll < 50 ? Action::Hit : Action::Stand;
    }
    if (roll < 67)
        return Action::Tab;
    if (roll < 79)
        return Action::Space;
    if (roll < 89)
        return Action::Type;
    if (roll < 95)
        return Action::About;
    return Action::CloseReward;
}

// Sums the points of the deck slots from DECK_BASE through DECK_BASE plus last, so last = 1 totals
// the first two cards.
int Player::player_total(int last) const
{
    int total = 0;
    for (int i = 0; i <= last; ++i)
        total += card_points(card_index(game_.round.state.deck[DECK_BASE + i]));
    return total;
}

void Player::press(QPushButton* button)
{
    // The round's state follows from the button and the cards it turns over.
    if (button == tavlo_.Command1) {
        dealt_ = true;
        ig_last_ = 1;
        // A deal leaves the round in play unless its first two cards total 22.
        in_play_ = player_total(1) != 22;
    } else if (button == tavlo_.Command2) {
        ++ig_last_;
        // A hit that takes the player over 21 ends the round; any other button than Deal or Hit is
        // the stand, which always ends it.
        if (player_total(ig_last_) > 21) {
            in_play_ = false;
            ++settled;
        }
    } else {
        in_play_ = false;
        ++settled;
    }
}

Look Player::look() const
{
    Look seen;
    seen.boxes = {tavlo_.txt_ig_och->text(), tavlo_.txt_vr_och->text(),
                  tavlo_.txt_ig_schet->text(), tavlo_.txt_vr_schet->text()};
    seen.buttons = {tavlo_.Command1->isVisible(), tavlo_.Command2->isVisible(),
                    tavlo_.Command3->isVisible()};
    seen.table_width = tavlo_.frameGeometry().width();
    seen.reward = game_.vitra->size();
    seen.pic_index = game_.reveal.pic_index;
    return seen;
}

QString Player::play()
{
    const Action action = choose();
    // The action is recorded before it is played, so a failure's history ends with the action that
    // caused it.
    recent_[static_cast<std::size_t>(played_ % recent_.size())] = action;
    ++played_;

    // Focus is taken before the action, so Space and Tab go to the widget that had it.
    QWidget* focus = QApplication::focusWidget();
    const auto is_button = [&](QWidget* widget) {
        return widget == tavlo_.Command1 || widget == tavlo_.Command2 || widget == tavlo_.Command3;
    };

    switch (action) {
    case Action::Deal:
    case Action::Hit:
    case Action::Stand: {
        QPushButton* button = action == Action::Deal  ? tavlo_.Command1
                              : action == Action::Hit ? static_cast<QPushButton*>(tavlo_.Command2)
                                                      : tavlo_.Command3;
        // A round button the shadow state expects but the window hides is itself a fault.
        if (!button->isVisible())
            return QStringLiteral("%1 is not on offer").arg(name_of(action));
        QTest::mouseClick(button, Qt::LeftButton);
        press(button);
        break;
    }
    case Action::Space: {
        QWidget* target = focus ? focus : &tavlo_;
        QTest::keyClick(target, Qt::Key_Space);
        // Space activates a focused push button, so the shadow state must follow it as it would a
        // click; on any other widget it changes nothing tracked.
        if (is_button(target))
            press(static_cast<QPushButton*>(target));
        break;
    }
    case Action::Tab:
        QTest::keyClick(focus ? focus : &tavlo_, Qt::Key_Tab);
        break;
    case Action::Type: {
        const std::array<QLineEdit*, 4> boxes{tavlo_.txt_ig_och, tavlo_.txt_vr_och,
                                              tavlo_.txt_ig_schet, tavlo_.txt_vr_schet};
        QLineEdit* box = boxes[std::uniform_int_distribution<std::size_t>(0, 3)(choice_)];
        QTest::mouseClick(box, Qt::LeftButton);
        const char* texts[] = {"7", "abc", "99999", " ", "-1"};
        // Each click types one of five texts, including letters, a large number, a blank and a
        // negative, into a box that the player should not be able to use to change the game.
        QTest::keyClicks(box, QString::fromLatin1(texts[choice_() % 5]));
        break;
    }
    case Action::About:
    case Action::CloseReward: {
        const Look before = look();
        if (action == Action::About)
            tavlo_.About->trigger();
        else if (game_.vitra->windowHandle()->close())
            return QStringLiteral("the reward window closed");
        if (look() != before)
            return QStringLiteral("%1 changed the game").arg(name_of(action));
        break;
    }
    }
    // Paint and the rest of what the clicks posted, as the event loop would.
    QCoreApplication::processEvents();
    // Every message is answered at once, as a player clicking OK straight away would.
    for (const QString& text : std::as_const(test_.messages.shown)) {
        // Each message shown since the last action is counted; those starting with the end text
        // count as the end of the pictures.
        ++messages;
        if (text.startsWith(QStringLiteral("Всё, конец")))
            ++ends;
    }
    // Cleared so that the next action counts only its own messages.
    test_.messages.shown.clear();
    return check();
}

QString Player::check()
{
    const Deck& deck = game_.round.state.deck;
    std::array<int, CARD_COUNT> seen{};
    for (int slot = 0; slot < DECK_SLOTS; ++slot) {
        const TaggedValue& card = deck[slot];
        // Outside the slots DECK_BASE to DECK_LAST, and in every slot before the first deal,
        // nothing may be written.
        if (!dealt_ || slot < DECK_BASE || slot > DECK_LAST) {
            if (!card.is_empty())
                return QStringLiteral("deck slot %1 is written").arg(slot);
            continue;
        }
        const double value = card.number();
        // A dealt slot must hold a whole card number from 0 to CARD_COUNT minus 1; the seen tally
        // then catches any card dealt twice in the deck.
        if (!(value >= 0 && value < CARD_COUNT && value == std::floor(value)))
            return QStringLiteral("deck slot %1 holds %2").arg(slot).arg(value);
        if (++seen[static_cast<std::size_t>(value)] > 1)
            return QStringLiteral("card %1 is dealt twice").arg(value);
    }

    const Module1& state = game_.round.state;
    if (state.ig_wins + state.vr_wins != settled)
        return QStringLiteral("%1 + %2 wins for %3 rounds settled")
            .arg(state.ig_wins)
            .arg(state.vr_wins)
            .arg(settled);

    if (!game_.vitra.loaded() || !game_.vitra->isVisible() || !tavlo_.isVisible())
        return QStringLiteral("a window is gone");
    if (game_.vitra->height() < 0)
        return QStringLiteral("the reward window is %1 high").arg(game_.vitra->height());
    if (game_.reveal.pic_index < 0 || game_.reveal.pic_index > PictureStore::LAST_PICTURE)
        return QStringLiteral("pic_index is %1").arg(game_.reveal.pic_index);
    // Each change of picture index is counted once and remembered for the next check.
    if (game_.reveal.pic_index != pic_index_) {
        pic_index_ = game_.reveal.pic_index;
        ++pictures;
    }

    // Deal must show exactly when no round is in play, and Hit and Stand exactly when one is.
    if (tavlo_.Command1->isVisible() == in_play_ || tavlo_.Command2->isVisible() != in_play_
        || tavlo_.Command3->isVisible() != in_play_)
        return QStringLiteral("the buttons on offer are wrong %1")
            .arg(in_play_ ? "in play" : "between rounds");

    // Every card slot on both rows must keep the card's size, whatever the resizes around it.
    for (const auto& row : {tavlo_.ig, tavlo_.vr})
        for (const ImageView* slot : row)
            if (width_of(*slot) != CARD_WIDTH || height_of(*slot) != CARD_HEIGHT)
                return QStringLiteral("%1 is %2 x %3")
                    .arg(slot->objectName())
                    .arg(width_of(*slot))
                    .arg(height_of(*slot));
    return {};
}

QString Player::history() const
{
    QStringList names;
    // With 30 actions played, first is 18 and slots 6 to 11 then 0 to 5 come out, oldest first;
    // with fewer than twelve, all of them.
    const long long first = std::max<long long>(0, played_ - static_cast<long long>(recent_.size()));
    for (long long i = first; i < played_; ++i)
        names << name_of(recent_[static_cast<std::size_t>(i % recent_.size())]);
    return names.join(QStringLiteral(", "));
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void a_random_player_keeps_every_invariant();
};

void TestSoak::initTestCase()
{
    // A soak resizes fixed-size windows thousands of times.
    drop_fixed_size_warnings();
}

void TestSoak::a_random_player_keeps_every_invariant()
{
    const std::uint64_t seed = setting("SOAK_SEED", STANDING_SEED);
    const auto actions = static_cast<long long>(setting("SOAK_ACTIONS", STANDING_ACTIONS));
    qInfo("soak: seed %llu, %lld actions", static_cast<unsigned long long>(seed), actions);

    // The game gets a seed derived from the player's, so its shuffles and the player's choices
    // both follow from the one printed seed.
    TestGame test(seed ^ 0x9e3779b97f4a7c15u);
    Game& game = test.game;
    QVERIFY2(QTest::qWaitForWindowActive(&game.tavlo, WINDOW_WAIT_MS),
             "the card table did not become the active window");
    Player player(test, seed);

    QElapsedTimer clock;
    clock.start();
    for (long long action = 1; action <= actions; ++action) {
        const QString fault = player.play();
        QVERIFY2(fault.isEmpty(),
                 qPrintable(QStringLiteral("seed %1, action %2: %3 (last actions: %4)")
                                .arg(seed)
                                .arg(action)
                                .arg(fault, player.history())));
        // Progress every hundred thousand actions, for long soaks.
        if (action % 100000 == 0)
            qInfo("soak: %lld actions in %.0f s", action, double(clock.elapsed()) / 1000);
    }
    const double seconds = static_cast<double>(clock.elapsed()) / 1000;
    // Time is floored at a millisecond so the rate never divides by zero.
    qInfo("soak: %lld actions, %lld rounds settled, %lld picture changes, %lld messages "
          "(%lld ends of the pictures) in %.1f s: %.0f actions/s",
          actions, player.settled, player.pictures, player.messages, player.ends, seconds,
          static_cast<double>(actions) / std::max(seconds, 0.001));

    // Exit, and the program ends with every window unloaded.
    QTimer::singleShot(0, &game, [&] { game.tavlo.Exit->trigger(); });
    // The exit is queued with a zero-delay timer so it fires only once run_event_loop is running,
    // which must then return 0 with the reward window unloaded and the table hidden.
    QCOMPARE(run_event_loop(), 0);
    QVERIFY(!game.vitra.loaded());
    QVERIFY(!game.tavlo.isVisible());
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
