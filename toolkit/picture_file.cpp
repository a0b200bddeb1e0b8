#include "toolkit/picture_file.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <utility>

QPixmap read_picture(const QString& name)
{
    // The highest ratio of all screens: the pictures are decoded once, and the
    // sharp one stays sharp on the densest screen a window may move to.
    const bool high_density = qGuiApp->devicePixelRatio() > 1.0;
    // Straight from the reader into a pixmap: QPixmap(fileName) would also keep
    // a copy in the global pixmap cache, alive after its store is unloaded.
    QImageReader reader(name + (high_density ? QStringLiteral("@2x.jpg") : QStringLiteral(".jpg")));
    QImage image = reader.read();
    if (high_density)
        image.setDevicePixelRatio(2.0);
    return QPixmap::fromImage(std::move(image));
}
