/*
 * Loads Qt's qtbase_ru translation, either from Qt's own translations folder or from a path
 * holding none. It then builds a QLineEdit's standard context menu and checks that every item is
 * in Cyrillic exactly when the load succeeded. The translation is constructed before the menu and
 * lives through the whole test.
 */
#include "toolkit/qt_translation.h"

#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

#include <memory>

class TestQtTranslation : public QObject
{
    Q_OBJECT

private slots:
    void qt_speaks_russian_where_its_translation_is_data();
    void qt_speaks_russian_where_its_translation_is();
};

void TestQtTranslation::qt_speaks_russian_where_its_translation_is_data()
{
    QTest::addColumn<QString>("directory");
    QTest::addColumn<bool>("russian");
    QTest::newRow("Qt's translation installed")
        << QLibraryInfo::path(QLibraryInfo::TranslationsPath) << true;
    QTest::newRow("Qt's translation missing")
        << QDir::temp().filePath("tavlo-no-translations") << false;
}

void TestQtTranslation::qt_speaks_russian_where_its_translation_is()
{
    QFETCH(QString, directory);
    QFETCH(bool, russian);

    const QtTranslation translation(QStringLiteral("qtbase_ru"), directory);
    QCOMPARE(translation.loaded(), russian);

    // The menu Qt gives a text box: undo, cut, copy, paste, select all.
    QLineEdit box;
    // The caller owns the menu it returns; unique_ptr deletes it.
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList items;
    // Separators carry no text; the shortcut after the tab and the & markers are dropped, so
    // "&Undo\tCtrl+Z" would become "Undo".
    for (QAction* item : menu->actions())
        if (!item->isSeparator())
            items << item->text().section('\t', 0, 0).remove('&');
    // At least five items, so that an empty menu cannot pass the loop below.
    QVERIFY(items.size() >= 5);
    const QRegularExpression in_russian("^[А-ЯЁа-яё ]+$");
    // Each item must be wholly Cyrillic when Russian is expected, and must not be when it is not.
    for (const QString& item : items)
        QVERIFY2(in_russian.match(item).hasMatch() == russian, qPrintable(item));
}

QTEST_MAIN(TestQtTranslation)
#include "tst_qt_translation.moc"
