#include "support/modal_box.h"
#include "toolkit/message_box.h"

#include <QMessageBox>
#include <QTest>

#include <memory>

class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void the_box_opens_over_the_active_window_and_outlives_it();
};

// The window that is active when a box opens may go while the box is up, as
// a program's reward window goes when the program closes: the box stays,
// answers its OK, and nothing frees it twice (the sanitizers watch).
void TestMessageBox::the_box_opens_over_the_active_window_and_outlives_it()
{
    auto window = std::make_unique<QWidget>();
    window->setGeometry(60, 80, 200, 200);
    window->show();
    window->activateWindow();
    QVERIFY2(QTest::qWaitForWindowActive(window.get()), "the window never became active");

    bool over_the_window = false;
    const ModalBoxAnswerer answerer([&](QMessageBox& box) {
        over_the_window = window->frameGeometry().contains(box.frameGeometry().center());
        window.reset();
        ModalBoxAnswerer::press_ok(box);
    });

    ModalMessageBox messages(QStringLiteral("Caption"));
    messages.show(QStringLiteral("A message"));
    QVERIFY2(answerer.answered(), "no message box came up as the active modal window");
    QVERIFY2(!answerer.gave_up(), "the box could not be answered once its window had gone");
    QVERIFY(over_the_window);
    QVERIFY(!window);
}

QTEST_MAIN(TestMessageBox)
#include "tst_message_box.moc"
