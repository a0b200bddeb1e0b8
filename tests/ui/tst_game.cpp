#include "support/event_loop.h"
#include "support/frames.h"
#include "support/placement.h"
#include "support/screens.h"
#include "support/modal_box.h"
#include "support/test_game.h"
#include "toolkit/qt_translation.h"
#include "toolkit/twips.h"
#include "ui/design_places.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <optional>

namespace {

// Notes the order in which top-level windows are first shown.
class ShowRecorder : public QObject
{
public:
    ShowRecorder() { qApp->installEventFilter(this); }
    ~ShowRecorder() override { qApp->removeEventFilter(this); }
    QStringList shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget && widget->isWindow())
            shown.append(QString::fromLatin1(widget->metaObject()->className()));
        return false;
    }
};

enum class Close { ExitCommand, CloseBox, SessionQuit };
enum class Box { About, EndOfPictures };

// Where each window's frame would lie at its largest, from where it stands
// now: the card table with all nine columns in view, and the reward window.
QRect widest_table(const Tavlo& tavlo)
{
    const QRect frame = tavlo.frameGeometry();
    return QRect(frame.topLeft(), largest_table(tavlo).grownBy(frame_margins(tavlo)));
}

QRect largest_reward_frame(const RevealWindow& vitra)
{
    return QRect(vitra.frameGeometry().topLeft(), largest_reward().grownBy(frame_margins(vitra)));
}

enum class Moment { BetweenRounds, InPlay, AfterBust, AfterGoldenHand, EndOfPicturesBoxUp };
enum class Button { Deal, Hit, Stand };

QAbstractButton* button_of(Tavlo& tavlo, Button button)
{
    switch (button) {
    case Button::Deal:
        return tavlo.Command1;
    case Button::Hit:
        return tavlo.Command2;
    case Button::Stand:
        return tavlo.Command3;
    }
    return nullptr;
}

// Whether an accessibility client is offered the button's "press" action.
bool press_offered(QAbstractButton* button)
{
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(button);
    return node->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction());
}

// Presses the button as an accessibility client does, through its "press"
// action, whether or not the action is offered. Qt shows a pressed button
// down and clicks it a moment later: false if that click never came.
bool press(QAbstractButton* button)
{
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(button);
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return QTest::qWaitFor([button] { return !button->isDown(); }, WINDOW_WAIT_MS);
}

} // namespace

Q_DECLARE_METATYPE(Moment)
Q_DECLARE_METATYPE(Button)
Q_DECLARE_METATYPE(Box)

class GameTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void start_up_opens_the_reward_window_then_the_table();
    void each_window_starts_within_the_screen_data();
    void each_window_starts_within_the_screen();
    void where_the_screen_has_room_neither_window_can_cover_the_other();
    void every_close_ends_the_program_data();
    void every_close_ends_the_program();
    void about_shows_its_text_and_changes_nothing_data();
    void about_shows_its_text_and_changes_nothing();
    void no_press_runs_a_click_out_of_turn_data();
    void no_press_runs_a_click_out_of_turn();
    void a_close_while_a_box_is_up_waits_for_it_data();
    void a_close_while_a_box_is_up_waits_for_it();
    void a_round_stops_once_the_game_has_closed();
};

void GameTest::start_up_opens_the_reward_window_then_the_table()
{
    ShowRecorder recorder;
    TestGame test;
    QCOMPARE(recorder.shown, (QStringList{"RevealWindow", "Tavlo"}));

    Game& game = test.game;
    QVERIFY(game.kards.loaded());
    QVERIFY(game.girls.loaded());
    QCOMPARE(game.reveal.pic_index, 0);
    QCOMPARE(game.reveal.pic_height, 0);
    QVERIFY(game.reveal.pic_width.is_empty());

    RevealWindow& vitra = test.vitra();
    QVERIFY(vitra.isVisible());
    QVERIFY(vitra.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!vitra.parentWidget());
    QVERIFY(!vitra.isModal());
    QCOMPARE(outer_width(vitra), 4695.0f);
    QCOMPARE(outer_height(vitra), 510.0f);
    // Where it stands depends on the screen's room for both windows: tst_placement.
    QCOMPARE(vitra.telka.pos(), QPoint(to_pixels(360), 0));
    QCOMPARE(vitra.telka.picture().cacheKey(), game.girls->girl(0).cacheKey());
    QCOMPARE(vitra.telka.size(), QSize(206, 420));

    Tavlo& tavlo = test.tavlo();
    QVERIFY(tavlo.isVisible());
    QCOMPARE(tavlo.frameGeometry().x(), 0);
    QVERIFY(QTest::qWaitForWindowActive(&tavlo));
    QCOMPARE(QApplication::activeWindow(), &tavlo);
    QCOMPARE(QApplication::focusWidget(), tavlo.Command1);
    QVERIFY(!tavlo.Command2->isVisible());
    QVERIFY(!tavlo.Command3->isVisible());
}

// ctest runs the placement on screens of several sizes, offscreen and on X
// with a window manager; TAVLO_TEST_SCREEN names the size a run is meant to have.
void GameTest::initTestCase()
{
    const QString other = screen_other_than_meant();
    QVERIFY2(other.isEmpty(), qPrintable(other));
}

void GameTest::each_window_starts_within_the_screen_data()
{
    QTest::addColumn<bool>("main");
    QTest::newRow("main window") << true;
    QTest::newRow("reward window") << false;
}

void GameTest::each_window_starts_within_the_screen()
{
    QFETCH(bool, main);

    TestGame test;
    QWidget& window = main ? static_cast<QWidget&>(test.tavlo()) : test.vitra();
    QVERIFY2(wait_for_frame(window), "the window was not shown and framed");

    // Placed again once the frame is known: at once, when the frame arrives.
    const QRect area = window.screen()->availableGeometry();
    const auto placed = [&] { return placed_within(window, area); };
    QVERIFY2(QTest::qWaitFor(placed, PLACE_WAIT_MS), qPrintable(frame_on_area(window, area)));
}

void GameTest::where_the_screen_has_room_neither_window_can_cover_the_other()
{
    TestGame test;
    QVERIFY2(wait_for_frame(test.tavlo()), "the card table was not shown and framed");
    QVERIFY2(wait_for_frame(test.vitra()), "the reward window was not shown");

    const QRect area = test.tavlo().screen()->availableGeometry();
    const QSize table = widest_table(test.tavlo()).size();
    const QSize reward = largest_reward_frame(test.vitra()).size();
    const bool beside = table.width() + reward.width() <= area.width();
    if (!beside && table.height() + reward.height() > area.height())
        QSKIP("This screen has no room for both windows at their largest");
    // Placed again once the main window's frame is known.
    const auto apart = [&] {
        const QRect left = widest_table(test.tavlo());
        const QRect right = largest_reward_frame(test.vitra());
        return !left.intersects(right) && area.contains(left) && area.contains(right);
    };
    const QString where = QStringLiteral("card table %1, reward %2")
                              .arg(frame_on_area(test.tavlo(), area), frame_on_area(test.vitra(), area));
    QVERIFY2(QTest::qWaitFor(apart, PLACE_WAIT_MS),
             qPrintable("both windows at their largest, clear of each other, within the area: "
                        + where));

    // And no further apart than that asks: the reward window stands at its
    // design place, or just clear of the card table at its widest, beside it
    // or, where the screen is too narrow for that, under it.
    const QRect left = widest_table(test.tavlo());
    const QRect right = test.vitra().frameGeometry();
    if (beside)
        QVERIFY2(right.x() == std::max(reward_design_place().x(), left.right() + 1), qPrintable(where));
    else
        QVERIFY2(right.y() == std::max(reward_design_place().y(), left.bottom() + 1), qPrintable(where));
}

void GameTest::every_close_ends_the_program_data()
{
    QTest::addColumn<Close>("close");
    QTest::addColumn<bool>("in_play");

    QTest::newRow("Exit between rounds") << Close::ExitCommand << false;
    QTest::newRow("Exit during a round") << Close::ExitCommand << true;
    QTest::newRow("close box between rounds") << Close::CloseBox << false;
    QTest::newRow("close box during a round") << Close::CloseBox << true;
    QTest::newRow("session quit between rounds") << Close::SessionQuit << false;
    QTest::newRow("session quit during a round") << Close::SessionQuit << true;
}

void GameTest::every_close_ends_the_program()
{
    QFETCH(Close, close);
    QFETCH(bool, in_play);

    TestGame test;
    Game& game = test.game;
    if (in_play)
        test.deal({"p10", "k6"});
    QCOMPARE(test.tavlo().Command2->isVisible(), in_play);

    QTimer::singleShot(0, &game, [&] {
        switch (close) {
        case Close::ExitCommand:
            return game.tavlo.Exit->trigger();
        case Close::CloseBox:
            // The window system's close, as the close box or a window manager sends it.
            game.tavlo.windowHandle()->close();
            return;
        case Close::SessionQuit:
            return QCoreApplication::quit();
        }
    });
    QCOMPARE(run_event_loop(), 0);

    QVERIFY(!game.kards.loaded());
    QVERIFY(!game.girls.loaded());
    QVERIFY(!game.vitra.loaded());
    QVERIFY(!game.tavlo.isVisible());
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), window->metaObject()->className());
    QCOMPARE(test.state().ig_wins + test.state().vr_wins, 0);

    // Unloading again finds nothing to unload.
    game.Form_Unload();
    game.Exit_Click();
    QVERIFY(!game.vitra.loaded());
}

void GameTest::about_shows_its_text_and_changes_nothing_data()
{
    QTest::addColumn<bool>("in_play");
    QTest::addColumn<bool>("qt_in_russian");
    QTest::newRow("between rounds") << false << false;
    QTest::newRow("during a round") << true << false;
    // As the game runs: Qt's texts in Russian, the box's own as they are.
    QTest::newRow("between rounds, Qt in Russian") << false << true;
}

void GameTest::about_shows_its_text_and_changes_nothing()
{
    QFETCH(bool, in_play);
    QFETCH(bool, qt_in_russian);

    std::optional<QtTranslation> translation;
    if (qt_in_russian)
        QVERIFY(translation.emplace(QStringLiteral("qtbase_ru")).loaded());

    // The real box, dismissed once it is up.
    StackedSource random;
    ModalMessageBox messages(QStringLiteral("Tavlo"));
    Game game(random, messages);
    if (in_play) {
        random.stack_hands({"p10", "k6"});
        QTest::mouseClick(game.tavlo.Command1, Qt::LeftButton);
    }
    // The outer width counts the frame, which a window manager adds later.
    QVERIFY(wait_for_frame(game.tavlo));
    const auto snapshot = [&] {
        QStringList state;
        for (QLineEdit* box : {game.tavlo.txt_ig_och, game.tavlo.txt_vr_och,
                               game.tavlo.txt_ig_schet, game.tavlo.txt_vr_schet})
            state << box->text();
        for (QWidget* button : {static_cast<QWidget*>(game.tavlo.Command1),
                                static_cast<QWidget*>(game.tavlo.Command2),
                                static_cast<QWidget*>(game.tavlo.Command3)})
            state << QString::number(button->isVisible());
        state << QString::number(outer_width(game.tavlo)) << QString::number(outer_height(game.vitra.get()))
              << QString::number(game.reveal.pic_index);
        return state;
    };
    const QStringList before = snapshot();

    QString text, caption;
    QMessageBox::Icon icon = QMessageBox::Information;
    QList<QAbstractButton*> buttons;
    QString ok_caption;
    bool modal = false;
    bool button_icon = true;
    const ModalBoxAnswerer answerer([&](QMessageBox& box) {
        text = box.text();
        caption = box.windowTitle();
        icon = box.icon();
        buttons = box.buttons();
        ok_caption = box.button(QMessageBox::Ok)->text();
        button_icon = !box.button(QMessageBox::Ok)->icon().isNull();
        modal = box.windowModality() == Qt::ApplicationModal;
        ModalBoxAnswerer::press_ok(box);
    });
    game.tavlo.About->trigger();
    QVERIFY2(answerer.answered(), "no message box came up as the active modal window");

    const QString start = "Это изделие придумал и реализовал Kremnik, предложения, пожелания рад "
                          "буду получить на ";
    const QString end = " Надеюсь вам понравилось";
    QVERIFY2(text.startsWith(start) && text.endsWith(end), qPrintable(text));
    const QString address = text.mid(start.size(), text.size() - start.size() - end.size());
    QVERIFY2(address.contains('@') && !address.contains(' ') && !address.isEmpty(),
             qPrintable(address));
    QVERIFY(!text.contains('\n'));
    QCOMPARE(caption, QString("Tavlo"));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(ok_caption, QString("OK"));
    QVERIFY(!button_icon);
    QVERIFY(modal);
    QCOMPARE(snapshot(), before);
}

void GameTest::no_press_runs_a_click_out_of_turn_data()
{
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<Button>("button");

    const std::pair<Moment, const char*> moments[] = {
        {Moment::BetweenRounds, "between rounds"},
        {Moment::InPlay, "in play"},
        {Moment::AfterBust, "after a bust"},
        {Moment::AfterGoldenHand, "after a golden hand"},
        {Moment::EndOfPicturesBoxUp, "while the end of the pictures is up"},
    };
    const std::pair<Button, const char*> buttons[] = {
        {Button::Deal, "Deal"}, {Button::Hit, "Hit"}, {Button::Stand, "Stand"}};
    for (const auto& [moment, when] : moments)
        for (const auto& [button, name] : buttons)
            QTest::addRow("%s, %s", name, when) << moment << button;
}

// An accessibility client can press any button at any time, hidden or not,
// and in the middle of another click while its message box is up. Each
// button is pressed 30 times: a hidden one changes nothing, and neither does
// one pressed while another click has yet to end.
void GameTest::no_press_runs_a_click_out_of_turn()
{
    QFETCH(Moment, moment);
    QFETCH(Button, button);

    TestGame test;
    // A window manager's frame would change the table's outer size meanwhile.
    QVERIFY2(wait_for_frame(test.tavlo()), "the card table was not shown and framed");
    QAbstractButton* pressed = button_of(test.tavlo(), button);
    bool shown = false;
    QStringList before, after;
    const auto press_30_times = [&] {
        shown = pressed->isVisible();
        QCOMPARE(press_offered(pressed), shown);
        before = test.snapshot();
        for (int time = 1; time <= 30; ++time)
            QVERIFY2(press(pressed), qPrintable(QStringLiteral("press %1 never clicked").arg(time)));
        after = test.snapshot();
    };

    switch (moment) {
    case Moment::BetweenRounds:
        test.deal({"p10", "k8"}, {"b10", "b7"});
        test.stand();
        break;
    case Moment::InPlay:
        test.deal({"p6", "k6"}, {"b10", "b7"});
        break;
    case Moment::AfterBust:
        test.deal({"p10", "k6", "p9"}, {"b10", "b7"});
        test.hit();
        break;
    case Moment::AfterGoldenHand:
        test.deal({"pT", "cT"});
        break;
    case Moment::EndOfPicturesBoxUp:
        // The deal stops on the box with Hit and Stand already on offer.
        test.game.reveal.pic_index = PictureStore::LAST_PICTURE;
        test.messages.while_shown = press_30_times;
        test.deal({"p6", "k6"}, {"b10", "b7"});
        QCOMPARE(test.messages.shown.size(), 1);
        break;
    }
    if (moment != Moment::EndOfPicturesBoxUp)
        press_30_times();
    if (QTest::currentTestFailed())
        return;

    if (shown && moment != Moment::EndOfPicturesBoxUp)
        QVERIFY2(after != before, "a button on offer answers its press");
    else
        QCOMPARE(after, before);
    // However the presses went, the table offers exactly the buttons it shows,
    // and no more cards than it has slots for.
    for (Button each : {Button::Deal, Button::Hit, Button::Stand}) {
        QAbstractButton* control = button_of(test.tavlo(), each);
        QCOMPARE(control->isEnabled(), control->isVisible());
        QCOMPARE(press_offered(control), control->isVisible());
    }
    QVERIFY(test.state().ig_last < HAND_SLOTS);
}

void GameTest::a_close_while_a_box_is_up_waits_for_it_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<Close>("close");

    // Exit is a menu command an accessibility client can give while the box
    // blocks the window, and a program can close a blocked window itself.
    const std::pair<Close, const char*> closes[] = {{Close::SessionQuit, "session quit"},
                                                     {Close::ExitCommand, "Exit"},
                                                     {Close::CloseBox, "window closed"}};
    for (const auto& [close, name] : closes) {
        QTest::addRow("%s during About", name) << Box::About << close;
        QTest::addRow("%s during the end of the pictures", name) << Box::EndOfPictures << close;
    }
}

// The real box, up while the reward window is the active window, which the
// close unloads: the box must not go with it, and the click it belongs to
// must end before anything is unloaded, or the deal would load the stores
// and the reward window again after the close.
void GameTest::a_close_while_a_box_is_up_waits_for_it()
{
    QFETCH(Box, box);
    QFETCH(Close, close);

    StackedSource random;
    ModalMessageBox messages(QStringLiteral("Tavlo"));
    Game game(random, messages);
    RevealWindow& vitra = game.vitra.get();
    // The reward window becomes active once the game has started, as a
    // click on it would make it.
    QVERIFY2(wait_for_frame(game.tavlo) && wait_for_frame(vitra), "the windows were not shown");
    QVERIFY2(QTest::qWaitForWindowActive(&game.tavlo), "the game never became active");
    vitra.activateWindow();
    QVERIFY2(QTest::qWaitForWindowActive(&vitra), "the reward window never became active");

    std::optional<ModalBoxAnswerer> closer;
    QTimer::singleShot(0, &game, [&] {
        closer.emplace([&](QMessageBox&) {
            switch (close) {
            case Close::SessionQuit:
                return QCoreApplication::quit();
            case Close::ExitCommand:
                return game.tavlo.Exit->trigger();
            case Close::CloseBox:
                game.tavlo.windowHandle()->close();
                return;
            }
        });
        if (box == Box::About) {
            game.tavlo.About->trigger();
        } else {
            game.reveal.pic_index = PictureStore::LAST_PICTURE;
            random.stack_hands({"p6", "k6"});
            game.tavlo.Command1->click();
        }
    });
    QCOMPARE(run_event_loop(), 0);
    QVERIFY2(closer->answered(), "no message box came up as the active modal window");
    QVERIFY2(!closer->gave_up(), "the box was still up after the close");
    // The deal ran to its end, and only then did the game close.
    if (box == Box::EndOfPictures)
        QCOMPARE(game.reveal.pic_width.number(), double(PictureStore::SIZES[1].width()));

    QVERIFY(!game.kards.loaded());
    QVERIFY(!game.girls.loaded());
    QVERIFY(!game.vitra.loaded());
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), window->metaObject()->className());
}

// Whatever unloads the game while the end of the pictures is up, the deal
// finds it unloaded and stops there, and so does every later click.
void GameTest::a_round_stops_once_the_game_has_closed()
{
    TestGame test;
    test.game.reveal.pic_index = PictureStore::LAST_PICTURE;
    test.messages.while_shown = [&] {
        test.game.Form_Unload();
        test.tavlo().hide();
    };
    test.deal({"p6", "k6"});
    QCOMPARE(test.messages.shown.size(), 1);
    const auto nothing_loaded = [&] {
        return !test.game.kards.loaded() && !test.game.girls.loaded() && !test.game.vitra.loaded();
    };
    QVERIFY(nothing_loaded());

    for (Button each : {Button::Deal, Button::Hit, Button::Stand}) {
        QVERIFY(press(button_of(test.tavlo(), each)));
        QMetaObject::invokeMethod(button_of(test.tavlo(), each), "click", Qt::QueuedConnection);
    }
    QCoreApplication::processEvents();
    QVERIFY(nothing_loaded());
}

QTEST_MAIN(GameTest)
#include "tst_game.moc"
