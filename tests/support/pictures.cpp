/*
 * Finds assets under the directory set at build time, reads them whole, and checks a decoded
 * pixmap's logical size in twips and its device pixel ratio against the screen.
 */
#include "support/pictures.h"

#include "toolkit/twips.h"

#include <QFile>
#include <QGuiApplication>
#include <QTest>

QString asset_path(const QString& relative)
{
    return QStringLiteral(TAVLO_ASSETS_DIR "/") + relative;
}

QByteArray read_asset(const QString& relative)
{
    QFile file(asset_path(relative));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

qreal screen_ratio()
{
    // Any ratio above 1, such as 1.25 or 3, is taken as 2.
    return qApp->devicePixelRatio() > 1.0 ? 2.0 : 1.0;
}

void verify_picture(const QPixmap& picture, QSizeF natural)
{
    QVERIFY(!picture.isNull());
    const QSizeF logical = picture.deviceIndependentSize();
    // Logical pixels are rounded before conversion, so the sizes are compared as twips of whole
    // pixels.
    QCOMPARE(QSizeF(to_twips(qRound(logical.width())), to_twips(qRound(logical.height()))),
             natural);
    QCOMPARE(picture.devicePixelRatio(), screen_ratio());
    // At ratio 2, a 100x200 logical picture must hold 200x400 device pixels.
    QCOMPARE(QSizeF(picture.size()), logical * screen_ratio());
}
