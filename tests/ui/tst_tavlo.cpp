/*
 * Checks the game's main window against its design with QtTest data-driven slots. Each test builds
 * a fresh TestGame, finds the Tavlo window's widgets by object name or member, and compares
 * geometry converted to twips, captions, fonts, window flags, focus order and button colours with
 * fixed values. Play runs through TestGame's deal, hit and stand or through key clicks on the
 * focused widget, so later checks see the state those steps leave. Tests that need real focus or
 * the platform frame wait for the window to become active or framed first.
 */
#include "support/frames.h"
#include "support/test_game.h"
#include "toolkit/qt_translation.h"
#include "toolkit/twips.h"

#include <QApplication>
#include <QFontInfo>
#include <QMenuBar>
#include <QTest>

class TestTavlo : public QObject
{
    Q_OBJECT

private slots:
    void controls_stand_as_designed_data();
    void controls_stand_as_designed();
    void card_slots_stand_in_two_rows_data();
    void card_slots_stand_in_two_rows();
    void the_window_is_a_fixed_table();
    void the_height_never_changes_data();
    void the_height_never_changes();
    void the_menu_has_about_and_exit();
    void tab_follows_the_design_order();
    void no_button_answers_enter_or_escape();
    void a_round_can_be_played_from_the_keyboard_data();
    void a_round_can_be_played_from_the_keyboard();
    void hit_is_green_and_stand_is_red();
    void qt_texts_in_russian_leave_the_captions_as_they_are();
};

// Each row gives a control's object name, its rectangle in twips, its caption, whether it is bold
// and whether it shows at start-up; Hit and Stand start hidden while Deal shows.
void TestTavlo::controls_stand_as_designed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRectF>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("visible");

    QTest::newRow("player's wins") << "txt_ig_schet" << QRectF(0, 6240, 2535, 285)
                                   << "Сумма побед" << false << true;
    QTest::newRow("dealer's wins") << "txt_vr_schet" << QRectF(0, 2040, 2535, 285)
                                   << "Сумма побед" << false << true;
    QTest::newRow("player's points") << "txt_ig_och" << QRectF(0, 5880, 2535, 285)
                                     << "Текущие очки" << true << true;
    QTest::newRow("dealer's points") << "txt_vr_och" << QRectF(0, 1680, 2535, 285)
                                     << "Текущие очки" << false << true;
    QTest::newRow("Stand") << "Command3" << QRectF(1800, 6600, 735, 375) << "Всё" << true << false;
    QTest::newRow("Hit") << "Command2" << QRectF(960, 6600, 735, 375) << "Ещё" << true << false;
    QTest::newRow("Deal") << "Command1" << QRectF(120, 6600, 735, 375) << "Сдача" << false << true;
}

void TestTavlo::controls_stand_as_designed()
{
    QFETCH(QString, name);
    QFETCH(QRectF, place);
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(bool, visible);

    TestGame test;
    auto* control = test.tavlo().client->findChild<QWidget*>(name);
    QVERIFY(control);
    const QRect pixels = control->geometry();
    // The pixel geometry is turned back into twips so the expected rectangles stay in design
    // units.
    QCOMPARE(QRectF(to_twips(pixels.x()), to_twips(pixels.y()), to_twips(pixels.width()),
                    to_twips(pixels.height())),
             place);
    const QString shown = control->property("text").toString();
    QCOMPARE(shown, text);
    QCOMPARE(control->isVisible(), visible);

    const QFont font = control->font();
    QCOMPARE(font.pointSizeF(), 8.25);
    QCOMPARE(font.bold(), bold);
    const QString family = QFontInfo(font).family();
    // QFontInfo reports the family actually resolved, so either of two families passes, depending
    // on what the platform has installed.
    QVERIFY2(family == "MS Sans Serif" || family == "Liberation Sans", qPrintable(family));
}

void TestTavlo::card_slots_stand_in_two_rows_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<float>("top");
    QTest::newRow("dealer") << "vr" << 120.0f;
    QTest::newRow("player") << "ig" << 4320.0f;
}

void TestTavlo::card_slots_stand_in_two_rows()
{
    QFETCH(QString, row);
    QFETCH(float, top);

    TestGame test;
    // Slots are named like "vr(0)" or "ig(3)" and step 1320 twips to the right, so slot 2 sits at
    // x = 2640; before any deal each is visible but holds no picture.
    for (int i = 0; i < HAND_SLOTS; ++i) {
        auto* slot = test.tavlo().client->findChild<ImageView*>(QString("%1(%2)").arg(row).arg(i));
        QVERIFY(slot);
        QCOMPARE(to_twips(slot->x()), 1320.0f * i);
        QCOMPARE(to_twips(slot->y()), top);
        QCOMPARE(width_of(*slot), 1215.0f);
        QCOMPARE(height_of(*slot), 1455.0f);
        QVERIFY(slot->isVisible());
        QVERIFY(slot->picture().isNull());
    }
}

void TestTavlo::the_window_is_a_fixed_table()
{
    TestGame test;
    Tavlo& tavlo = test.tavlo();
    QCOMPARE(tavlo.windowTitle(), QString("Tavlo"));
    QVERIFY(!tavlo.windowIcon().isNull());
    // The client area below the menu bar.
    QCOMPARE(width_of(*tavlo.client), 2550.0f);
    QCOMPARE(height_of(*tavlo.client), 7125.0f);
    // The client's top, in window coordinates, equals the menu bar's height, so the client starts
    // right under the menu.
    QCOMPARE(tavlo.client->mapTo(&tavlo, QPoint(0, 0)).y(), tavlo.menuBar()->height());
    // Its edges cannot be dragged, and it has no maximise or minimise button.
    QCOMPARE(tavlo.minimumSize(), tavlo.maximumSize());
    QVERIFY(!(tavlo.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(tavlo.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(tavlo.windowFlags() & Qt::WindowCloseButtonHint);
    // Its outer width includes the frame the platform draws.
    QVERIFY(wait_for_frame(tavlo));
    QCOMPARE(outer_width(tavlo), to_twips(tavlo.frameGeometry().width()));
    QVERIFY(tavlo.frameGeometry().width() > tavlo.width());
}

void TestTavlo::the_height_never_changes_data()
{
    QTest::addColumn<int>("clicks");
    QTest::newRow("Deal") << 1;
    QTest::newRow("Deal, Hit") << 2;
    QTest::newRow("Deal, Hit, a widening Stand") << 3;
}

void TestTavlo::the_height_never_changes()
{
    QFETCH(int, clicks);

    TestGame test;
    Tavlo& tavlo = test.tavlo();
    QVERIFY(wait_for_frame(tavlo));
    const float outer = outer_height(tavlo);
    const float inside = height_of(tavlo);

    // Only the width follows the cards; the Stand gives the dealer's third card room.
    test.deal({"p6", "k6", "p7"}, {"b6", "c6", "b10"});
    if (clicks > 1)
        test.hit();
    if (clicks > 2)
        test.stand();
    // Each click after the deal widens the window by one CARD_STEP: with three clicks the expected
    // outer width is on_screen(DEAL_WIDTH + 2 * CARD_STEP).
    QCOMPARE(outer_width(tavlo), on_screen(DEAL_WIDTH + CARD_STEP * float(clicks - 1)));
    QCOMPARE(outer_height(tavlo), outer);
    QCOMPARE(height_of(tavlo), inside);
    QCOMPARE(height_of(*tavlo.client), 7125.0f);
}

void TestTavlo::the_menu_has_about_and_exit()
{
    TestGame test;
    // Exactly one top-level menu, File, with exactly two plain items, About then Exit.
    const QList<QAction*> menus = test.tavlo().menuBar()->actions();
    QCOMPARE(menus.size(), 1);
    QCOMPARE(menus[0]->text(), QString("File"));
    const QList<QAction*> items = menus[0]->menu()->actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0], test.tavlo().About);
    QCOMPARE(items[0]->text(), QString("About"));
    QCOMPARE(items[1]->text(), QString("Exit"));
    for (QAction* item : items) {
        QVERIFY(item->shortcut().isEmpty());
        QVERIFY(!item->isCheckable());
        QVERIFY(!item->isSeparator());
    }
}

void TestTavlo::tab_follows_the_design_order()
{
    TestGame test;
    Tavlo& tavlo = test.tavlo();
    // Deal holds the focus even before the window is active; once it is active, the application
    // agrees.
    QCOMPARE(tavlo.focusWidget(), tavlo.Command1);
    QVERIFY(QTest::qWaitForWindowActive(&tavlo));
    QCOMPARE(QApplication::focusWidget(), tavlo.Command1);
    const QList<QWidget*> design{tavlo.Command1,   tavlo.Command2,     tavlo.Command3,
                                 tavlo.txt_vr_och, tavlo.txt_ig_och,   tavlo.txt_vr_schet,
                                 tavlo.txt_ig_schet};
    QList<QWidget*> chain;
    QWidget* widget = tavlo.Command1;
    // Walks once round the focus chain from Deal, keeping only the design widgets, so other
    // widgets in the chain do not affect the order compared.
    do {
        if (design.contains(widget))
            chain.append(widget);
        widget = widget->nextInFocusChain();
    } while (widget != tavlo.Command1);
    QCOMPARE(chain, design);

    // Tab passes over the hidden buttons.
    QTest::keyClick(tavlo.Command1, Qt::Key_Tab);
    // Hit and Stand are hidden at start-up, so one Tab from Deal lands on the dealer's points box.
    QCOMPARE(QApplication::focusWidget(), tavlo.txt_vr_och);
}

void TestTavlo::no_button_answers_enter_or_escape()
{
    TestGame test;
    Tavlo& tavlo = test.tavlo();
    // The casts give the initializer list a single element type, QPushButton*.
    for (QPushButton* button : {tavlo.Command1, static_cast<QPushButton*>(tavlo.Command2),
                                static_cast<QPushButton*>(tavlo.Command3)}) {
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }
    tavlo.txt_vr_och->setFocus();
    // Return and Escape sent to a box must neither press a button nor change the box's text.
    QTest::keyClick(tavlo.txt_vr_och, Qt::Key_Return);
    QTest::keyClick(tavlo.txt_vr_och, Qt::Key_Escape);
    QVERIFY(tavlo.Command1->isVisible());
    QCOMPARE(tavlo.txt_vr_och->text(), QString("Текущие очки"));
}

void TestTavlo::a_round_can_be_played_from_the_keyboard_data()
{
    QTest::addColumn<QStringList>("player");
    QTest::addColumn<int>("tabs");
    // The tabs column counts the Tabs sent from Hit before Space: 1 reaches Stand, 0 presses Hit
    // again to draw the third card, and -1 means the deal alone ends the round, so no second key
    // is sent.
    QTest::newRow("deal and stand") << QStringList{"p10", "k8"} << 1;
    QTest::newRow("deal and bust") << QStringList{"p10", "k8", "b9"} << 0;
    QTest::newRow("golden hand") << QStringList{"pT", "kT"} << -1;
}

void TestTavlo::a_round_can_be_played_from_the_keyboard()
{
    QFETCH(QStringList, player);
    QFETCH(int, tabs);

    TestGame test;
    Tavlo& tavlo = test.tavlo();
    QVERIFY(QTest::qWaitForWindowActive(&tavlo));
    // Fixes the cards the next deal gives the player and the dealer.
    test.random.stack_hands(player, {"b10", "b8"});
    // Deal has the focus at this point, so Space presses it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // After a deal that leaves the round open, the focus must have moved to Hit.
    if (tabs >= 0) {
        QCOMPARE(QApplication::focusWidget(), tavlo.Command2);
        for (int tab = 0; tab < tabs; ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }
    // The round is over and Deal has the focus for the next one.
    QVERIFY(tavlo.Command1->isVisible());
    QCOMPARE(QApplication::focusWidget(), tavlo.Command1);
}

void TestTavlo::hit_is_green_and_stand_is_red()
{
    TestGame test;
    QCOMPARE(test.tavlo().Command2->face(), QColor(0, 255, 0));
    QCOMPARE(test.tavlo().Command3->face(), QColor(255, 0, 0));
    // Deal is a standard button in the system's colours.
    QCOMPARE(test.tavlo().Command1->metaObject(), &QPushButton::staticMetaObject);
}

void TestTavlo::qt_texts_in_russian_leave_the_captions_as_they_are()
{
    // Loaded before the windows are built, as the game does.
    const QtTranslation translation(QStringLiteral("qtbase_ru"));
    QVERIFY(translation.loaded());
    TestGame test;
    Tavlo& tavlo = test.tavlo();

    // The game's own captions are not Qt's to translate.
    QCOMPARE(tavlo.windowTitle(), QString("Tavlo"));
    QAction* file = tavlo.menuBar()->actions().value(0);
    QVERIFY(file);
    QCOMPARE(file->text(), QString("File"));
    QCOMPARE(tavlo.About->text(), QString("About"));
    QCOMPARE(tavlo.Exit->text(), QString("Exit"));
    QCOMPARE(tavlo.Command1->text(), QString("Сдача"));
    QCOMPARE(tavlo.Command2->text(), QString("Ещё"));
    QCOMPARE(tavlo.Command3->text(), QString("Всё"));
    QCOMPARE(tavlo.txt_ig_och->text(), QString("Текущие очки"));
    QCOMPARE(tavlo.txt_ig_schet->text(), QString("Сумма побед"));

    // And the game plays.
    test.deal({"p10", "k6"});
    QVERIFY(tavlo.Command2->isVisible());
    // p10 and k6 give 16 points.
    QCOMPARE(tavlo.txt_ig_och->text(), QString("16"));
}

// QTEST_MAIN supplies main, which creates the QApplication and runs every private slot in turn.
QTEST_MAIN(TestTavlo)
#include "tst_tavlo.moc"
