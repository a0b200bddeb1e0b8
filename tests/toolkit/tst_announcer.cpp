/*
 * Checks that ScreenReaderAnnouncer gives each text to the accessibility layer without moving the
 * focus, changing the window's look or size, or adding a Tab stop. Listener watches the widgets
 * whose accessible role is Notification and records each one's accessible name when it is shown;
 * the test compares those names with the expected ones. From Qt 6.8 on, the whole test case is
 * skipped.
 */
#include "toolkit/announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace {

// What a screen reader is given to speak. Qt 6.8 sends the text itself, which
// only a platform bridge receives; before it, the screen reader speaks a
// notification's name when the notification shows.
class Listener : public QObject
{
public:
    explicit Listener(QWidget& window)
    {
        // Made after the announcer and the window show, so any notification widget the announcer
        // added is already a child and gets watched.
        for (QWidget* child : window.findChildren<QWidget*>()) {
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(child);
            if (node && node->role() == QAccessible::Notification)
                child->installEventFilter(this);
        }
    }

    QStringList said;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            said << QAccessible::queryAccessibleInterface(watched)->text(QAccessible::Name);
        // Returning false lets every event through, so showing goes on as without the listener.
        return false;
    }
};

} // namespace

class TestAnnouncer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void announces_without_changing_the_window_data();
    void announces_without_changing_the_window();
};

void TestAnnouncer::initTestCase()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QSKIP("Qt sends announcements to the platform bridge alone; the offscreen platform has none");
#endif
}

void TestAnnouncer::announces_without_changing_the_window_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("said");

    QTest::newRow("one text") << QStringList{"Карта: валет пик."}
                              << QStringList{"Карта: валет пик."};
    QTest::newRow("the same text twice is said twice")
        << QStringList{"18 очков.", "18 очков."} << QStringList{"18 очков.", "18 очков."};
    QTest::newRow("a new text replaces the last")
        << QStringList{"Раз.", "Два."} << QStringList{"Раз.", "Два."};
    // An empty text is expected to record nothing.
    QTest::newRow("nothing to say says nothing") << QStringList{""} << QStringList{};
}

void TestAnnouncer::announces_without_changing_the_window()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, said);

    QWidget window;
    window.resize(200, 100);
    auto* button = new QPushButton("Ещё", &window);
    auto* other = new QPushButton("Всё", &window);
    other->move(100, 0);
    // Taken before the announcer exists, so the last loop picks out exactly the widgets it added.
    const QList<QWidget*> children_before = window.findChildren<QWidget*>();
    ScreenReaderAnnouncer announcer(window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button->setFocus();
    // Grabbed once the focus is set, so the later grab compares against the same focused look.
    const QImage before = window.grab().toImage();

    Listener listener(window);
    for (const QString& text : texts)
        announcer.announce(text);
    QCOMPARE(listener.said, said);

    // The focus stays where it was, the window looks the same, and Tab
    // never lands on anything the announcer added.
    QCOMPARE(QApplication::focusWidget(), button);
    QCOMPARE(window.size(), QSize(200, 100));
    QCOMPARE(window.grab().toImage(), before);
    // Four Tabs go round the two buttons twice; focus landing anywhere else fails with that
    // widget's class name.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() == button || QApplication::focusWidget() == other,
                 qPrintable(QApplication::focusWidget()->metaObject()->className()));
    }
    // Anything the announcer added must have an empty size, which keeps it off the screen.
    for (QWidget* child : window.findChildren<QWidget*>())
        if (!children_before.contains(child))
            QVERIFY(child->size().isEmpty());
}

QTEST_MAIN(TestAnnouncer)
#include "tst_announcer.moc"
