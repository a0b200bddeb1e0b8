/*
 * Shows that an ImageView sizes itself to its picture's pixels whatever density the image states,
 * and that shrinking it shows the top-left part unscaled.
 */
#include "toolkit/image_view.h"
#include "toolkit/twips.h"

#include <QImage>
#include <QTest>

class TestImageView : public QObject
{
    Q_OBJECT

private slots:
    void an_image_view_takes_the_natural_size_and_cuts_without_scaling();
};

void TestImageView::an_image_view_takes_the_natural_size_and_cuts_without_scaling()
{
    QImage image(102, 157, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 2, y, (x + y) % 256));
    // A stated density changes nothing: a picture is as large as its pixels.
    image.setDotsPerMeterX(7874);
    image.setDotsPerMeterY(7874);

    ImageView view;
    view.resize(10, 10);
    view.set_picture(QPixmap::fromImage(image));
    // 102 pixels come out as 1530 twips, 15 twips a pixel here; 157 pixels give 2355.
    QCOMPARE(width_of(view), 1530.0f);
    QCOMPARE(height_of(view), 2355.0f);

    set_height(view, 1455);
    set_width(view, 1215);
    // 1215 and 1455 twips divide by 15 into 81 and 97 pixels.
    QCOMPARE(view.size(), QSize(81, 97));
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(81, 97));
    QCOMPARE(shown, image.copy(0, 0, 81, 97));
}

QTEST_MAIN(TestImageView)
#include "tst_image_view.moc"
