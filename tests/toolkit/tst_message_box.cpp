#include "support/frames.h"
#include "toolkit/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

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

    bool seen = false;
    bool over_the_window = false;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        answer.stop();
        seen = true;
        over_the_window = window->frameGeometry().contains(box->frameGeometry().center());
        window.reset();
        box->button(QMessageBox::Ok)->click();
    });
    // A box nobody answered goes after the longest wait, so that the test
    // fails instead of hanging.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, this, [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(top))
                top->close();
    });
    answer.start(10);
    guard.start(WINDOW_WAIT_MS);

    ModalMessageBox messages(QStringLiteral("Caption"));
    messages.show(QStringLiteral("A message"));
    QVERIFY2(seen, "no message box came up as the active modal window");
    QVERIFY2(guard.isActive(), "the box could not be answered once its window had gone");
    QVERIFY(over_the_window);
    QVERIFY(!window);
}

QTEST_MAIN(TestMessageBox)
#include "tst_message_box.moc"
