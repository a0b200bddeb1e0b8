/*
 * Checks that a TextBox reached by Tab shows its whole text to assistive technology: the role,
 * value and length, formatting runs that cover the text end to end, the caret at the end, the line
 * at the last character and one selection of all of it. Each row is one text, from a single digit
 * to Cyrillic captions.
 */
#include "toolkit/text_box.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

class TestTextBox : public QObject
{
    Q_OBJECT

private slots:
    void a_screen_reader_reads_the_whole_text_data();
    void a_screen_reader_reads_the_whole_text();
};

void TestTextBox::a_screen_reader_reads_the_whole_text_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("one digit") << "7";
    QTest::newRow("two digits") << "10";
    QTest::newRow("the bust line") << "Извни, друг, перебор - 25";
    QTest::newRow("a caption") << "Сумма побед";
}

void TestTextBox::a_screen_reader_reads_the_whole_text()
{
    QFETCH(QString, text);

    QWidget window;
    // An empty box comes first in the tab order, so Tab from it lands on box.
    auto* before = new TextBox("", &window);
    auto* box = new TextBox(text, &window);
    // Moved down so the two boxes do not overlap on screen.
    box->move(0, 30);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    // Tab selects the whole text, as it does on screen.
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box);

    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(node->role(), QAccessible::EditableText);
    QCOMPARE(node->text(QAccessible::Value), text);
    QAccessibleTextInterface* reading = node->textInterface();
    QVERIFY(reading);
    QCOMPARE(reading->characterCount(), text.size());

    // Orca reads a line run by run of formatting, each from where the last ended.
    QString read;
    // Each run must begin at or before offset and end beyond it. End > offset is also what moves
    // this loop on, since offset jumps to end.
    for (int offset = 0; offset < reading->characterCount();) {
        int start = -1;
        int end = -1;
        reading->attributes(offset, &start, &end);
        QVERIFY2(start <= offset && end > offset,
                 qPrintable(QString("run %1-%2 at %3").arg(start).arg(end).arg(offset)));
        // The runs joined must rebuild the text, with nothing missed or read twice.
        read += reading->text(offset, end);
        offset = end;
    }
    QCOMPARE(read, text);

    // The caret stands after the last character; the line there is the whole text.
    QCOMPARE(reading->cursorPosition(), text.size());
    int start = -1;
    int end = -1;
    // text.size() - 1 is the last character; for "7" it is offset 0.
    QCOMPARE(reading->textAtOffset(text.size() - 1, QAccessible::LineBoundary, &start, &end), text);
    QCOMPARE(reading->selectionCount(), 1);
    reading->selection(0, &start, &end);
    QCOMPARE(reading->text(start, end), text);
}

QTEST_MAIN(TestTextBox)
#include "tst_text_box.moc"
