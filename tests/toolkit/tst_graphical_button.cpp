/*
 * Renders a GraphicalButton under every style the platform offers, in green and in red, and checks
 * that each style keeps the face colour and paints the caption in the palette's button-text
 * colour.
 */
#include "toolkit/graphical_button.h"

#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>

class TestGraphicalButton : public QObject
{
    Q_OBJECT

private slots:
    void the_face_keeps_its_colour_on_every_style_data();
    void the_face_keeps_its_colour_on_every_style();
};

void TestGraphicalButton::the_face_keeps_its_colour_on_every_style_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QColor>("face");
    for (const QString& style : QStyleFactory::keys()) {
        QTest::addRow("green on %s", qPrintable(style)) << style << QColor(0, 255, 0);
        QTest::addRow("red on %s", qPrintable(style)) << style << QColor(255, 0, 0);
    }
}

void TestGraphicalButton::the_face_keeps_its_colour_on_every_style()
{
    QFETCH(QString, style);
    QFETCH(QColor, face);

    // Declared before the button so it outlives it, since setStyle does not take ownership of the
    // style it is given.
    std::unique_ptr<QStyle> look(QStyleFactory::create(style));
    GraphicalButton button(QStringLiteral("Ещё"), face);
    button.setStyle(look.get());
    button.resize(49, 25);
    // Unsmoothed, every pixel of the caption is the caption's own colour.
    QFont font = button.font();
    font.setStyleStrategy(QFont::NoAntialias);
    button.setFont(font);
    button.show();
    const QColor caption = button.palette().color(QPalette::ButtonText);
    const QImage picture = button.grab().toImage();
    // Inside the bevel, clear of the caption.
    QCOMPARE(picture.pixelColor(6, 5), face);
    QCOMPARE(picture.pixelColor(picture.width() - 7, picture.height() - 6), face);
    int caption_pixels = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            caption_pixels += picture.pixelColor(x, y) == caption;
    QVERIFY2(caption_pixels > 10, "the caption is drawn in the button-text colour");
}

QTEST_MAIN(TestGraphicalButton)
#include "tst_graphical_button.moc"
