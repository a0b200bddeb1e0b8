/*
 * Runs the whole game through TestGame from start to end. It checks the order in which the windows
 * first appear and the state the game starts in. It checks that each way of closing ends the event
 * loop with everything unloaded. It checks that the About box leaves every shown value as it found
 * it. ShowRecorder watches events through an application-wide filter, so it must be made before
 * the game to see the game's first windows.
 */
#include "support/frames.h"
#include "support/test_game.h"
#include "toolkit/qt_translation.h"
#include "toolkit/twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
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
    // Filters qApp, so an application must already exist. Removed again on destruction, so later
    // events no longer reach a dead object.
    ShowRecorder() { qApp->installEventFilter(this); }
    ~ShowRecorder() override { qApp->removeEventFilter(this); }
    QStringList shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Only top-level widgets count, by class name, once per Show event; a window hidden and
        // shown again is noted twice.
        if (event->type() == QEvent::Show && widget && widget->isWindow())
            shown.append(QString::fromLatin1(widget->metaObject()->className()));
        // Never consumes an event, so windows show as they would without the recorder.
        return false;
    }
};

// The three ways a player or the session can end the program.
enum class Close { ExitCommand, CloseBox, SessionQuit };

} // namespace

class TestLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void start_up_opens_the_reward_window_then_the_table();
    void every_close_ends_the_program_data();
    void every_close_ends_the_program();
    void about_shows_its_text_and_changes_nothing_data();
    void about_shows_its_text_and_changes_nothing();
};

void TestLifecycle::start_up_opens_the_reward_window_then_the_table()
{
    ShowRecorder recorder;
    TestGame test;
    // The exact order counts: the reward window is shown before the table.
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
    // 4695 and 510 twips are 313 by 34 pixels at 15 twips to a pixel.
    QCOMPARE(outer_width(vitra), 4695.0f);
    QCOMPARE(outer_height(vitra), 510.0f);
    // Where it stands depends on the screen's room for both windows: tst_placement.
    QCOMPARE(vitra.telka.pos(), QPoint(to_pixels(360), 0));
    QCOMPARE(vitra.telka.picture().cacheKey(), game.girls->girl(0).cacheKey());
    // 206 by 420 is girl0.jpg's size in tst_picture_files, so the first picture is shown unscaled.
    QCOMPARE(vitra.telka.size(), QSize(206, 420));

    Tavlo& tavlo = test.tavlo();
    QVERIFY(tavlo.isVisible());
    QCOMPARE(tavlo.frameGeometry().x(), 0);
    QVERIFY(QTest::qWaitForWindowActive(&tavlo));
    QCOMPARE(QApplication::activeWindow(), &tavlo);
    // Keyboard focus starts on Command1; Command2 and Command3 only appear once a round is on.
    QCOMPARE(QApplication::focusWidget(), tavlo.Command1);
    QVERIFY(!tavlo.Command2->isVisible());
    QVERIFY(!tavlo.Command3->isVisible());
}

void TestLifecycle::every_close_ends_the_program_data()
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

void TestLifecycle::every_close_ends_the_program()
{
    QFETCH(Close, close);
    QFETCH(bool, in_play);

    TestGame test;
    Game& game = test.game;
    // Dealing starts a round, which is what makes Command2 visible below.
    if (in_play)
        test.deal({"p10", "k6"});
    QCOMPARE(test.tavlo().Command2->isVisible(), in_play);

    // Queued on a zero timer so the close runs inside exec's loop. Run directly, it would act
    // before any loop was there to end.
    QTimer::singleShot(0, &game, [&] {
        switch (close) {
        case Close::ExitCommand:
            // Each of the three paths must end with exec returning 0.
            return game.tavlo.Exit->trigger();
        case Close::CloseBox:
            // The window system's close, as the close box or a window manager sends it.
            game.tavlo.windowHandle()->close();
            return;
        case Close::SessionQuit:
            return QCoreApplication::quit();
        }
    });
    // A program that did not end would hang here; the test's timeout catches that.
    QCOMPARE(QApplication::exec(), 0);

    QVERIFY(!game.kards.loaded());
    QVERIFY(!game.girls.loaded());
    QVERIFY(!game.vitra.loaded());
    QVERIFY(!game.tavlo.isVisible());
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), window->metaObject()->className());
    // Closing in the middle of a round adds no win to either side.
    QCOMPARE(test.state().ig_wins + test.state().vr_wins, 0);

    // Unloading again finds nothing to unload.
    game.Form_Unload();
    game.Exit_Click();
    QVERIFY(!game.vitra.loaded());
}

void TestLifecycle::about_shows_its_text_and_changes_nothing_data()
{
    QTest::addColumn<bool>("in_play");
    QTest::addColumn<bool>("qt_in_russian");
    QTest::newRow("between rounds") << false << false;
    QTest::newRow("during a round") << true << false;
    // As the game runs: Qt's texts in Russian, the box's own as they are.
    QTest::newRow("between rounds, Qt in Russian") << false << true;
}

void TestLifecycle::about_shows_its_text_and_changes_nothing()
{
    QFETCH(bool, in_play);
    QFETCH(bool, qt_in_russian);

    // Only the Russian row installs a translation; the other rows keep Qt's default texts.
    std::optional<QtTranslation> translation;
    if (qt_in_russian)
        QVERIFY(translation.emplace().loaded());

    // The real box, dismissed once it is up.
    StackedSource random;
    // Unlike TestGame, a game with real modal message boxes, so About raises a real QMessageBox.
    ModalMessageBox messages;
    Game game(random, messages);
    if (in_play) {
        random.stack_hands({"p10", "k6"});
        // With the hands stacked, a click on Command1 starts a round.
        QTest::mouseClick(game.tavlo.Command1, Qt::LeftButton);
    }
    // The outer width counts the frame, which a window manager adds later.
    QVERIFY(wait_for_frame(game.tavlo));
    // Records the score boxes, which buttons show, both outer sizes and the picture index:
    // everything About must not change.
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
    // The box runs its own modal loop inside trigger(), so the inspection is queued to run from
    // within that loop. Clicking OK ends the loop and lets trigger() return.
    QTimer::singleShot(0, &game, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        text = box->text();
        caption = box->windowTitle();
        icon = box->icon();
        buttons = box->buttons();
        ok_caption = box->button(QMessageBox::Ok)->text();
        button_icon = !box->button(QMessageBox::Ok)->icon().isNull();
        modal = box->windowModality() == Qt::ApplicationModal;
        box->button(QMessageBox::Ok)->click();
    });
    game.tavlo.About->trigger();

    const QString start = "Это изделие придумал и реализовал Kremnik, предложения, пожелания рад "
                          "буду получить на ";
    const QString end = " Надеюсь вам понравилось";
    QVERIFY2(text.startsWith(start) && text.endsWith(end), qPrintable(text));
    // The middle is checked only for its shape: not empty, one @ in it and no spaces.
    const QString address = text.mid(start.size(), text.size() - start.size() - end.size());
    QVERIFY2(address.contains('@') && !address.contains(' ') && !address.isEmpty(),
             qPrintable(address));
    QVERIFY(!text.contains('\n'));
    QCOMPARE(caption, QString("Tavlo"));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons.size(), 1);
    // The button reads "OK" in every row, the Russian one included.
    QCOMPARE(ok_caption, QString("OK"));
    QVERIFY(!button_icon);
    QVERIFY(modal);
    // Compared after the box has closed, so any change made while it was up would show here.
    QCOMPARE(snapshot(), before);
}

QTEST_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
