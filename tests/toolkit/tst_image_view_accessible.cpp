/*
 * Checks what a screen reader gets from an ImageView: Graphic as its role, and the picture's
 * subject and the description only while the view is visible and holds a picture. The subject is
 * also put in the tooltip and What's This text, and the last check makes sure it reaches no other
 * text the node offers. Each row sets whether the view is shown, whether it has a picture and what
 * subject it has, and names the name and description it should report.
 */
#include "support/accessible_texts.h"
#include "toolkit/image_view.h"

#include <QAccessible>
#include <QTest>

class TestImageViewAccessible : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void an_image_view_tells_its_picture_only_while_seen_data();
    void an_image_view_tells_its_picture_only_while_seen();
};

void TestImageViewAccessible::initTestCase()
{
    // As a screen reader on the bus would.
    QAccessible::setActive(true);
}

void TestImageViewAccessible::an_image_view_tells_its_picture_only_while_seen_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("with_picture");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    // The view's own name stands in when the picture has no subject, as the reward picture's does.
    QTest::newRow("shown with a subject") << true << true << "туз пик" << "туз пик" << "карта";
    QTest::newRow("shown without a subject") << true << true << "" << "картинка" << "карта";
    QTest::newRow("hidden") << false << true << "туз пик" << "" << "";
    QTest::newRow("shown with no picture") << true << false << "туз пик" << "" << "";
}

void TestImageViewAccessible::an_image_view_tells_its_picture_only_while_seen()
{
    QFETCH(bool, shown);
    QFETCH(bool, with_picture);
    QFETCH(QString, subject);
    QFETCH(QString, name);
    QFETCH(QString, description);

    QWidget window;
    auto* view = new ImageView(&window);
    view->setAccessibleName("картинка");
    view->setAccessibleDescription("карта");
    // Both carry the subject, so a leak through either would show up in rest.
    view->setToolTip("туз пик");
    view->setWhatsThis("туз пик");
    QPixmap picture(10, 10);
    picture.fill(Qt::red);
    view->set_picture(with_picture ? picture : QPixmap(), subject);
    view->setVisible(shown);
    window.show();

    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(view);
    QCOMPARE(node->role(), QAccessible::Graphic);
    QCOMPARE(node->text(QAccessible::Name), name);
    QCOMPARE(node->text(QAccessible::Description), description);
    QStringList rest = every_text_of(node);
    // Only the name and description may carry the subject; removing them leaves every other text
    // the node returns.
    rest.removeAll(name);
    rest.removeAll(description);
    QVERIFY2(!rest.join(' ').contains("туз пик"), qPrintable(rest.join(" | ")));
}

QTEST_MAIN(TestImageViewAccessible)
#include "tst_image_view_accessible.moc"
