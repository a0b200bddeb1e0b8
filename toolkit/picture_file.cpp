#include "toolkit/picture_file.h"

#include <QImage>
#include <QImageReader>

#include <utility>

QPixmap read_picture(const QString& name)
{
    // Straight from the reader into a pixmap: QPixmap(fileName) would also keep
    // a copy in the global pixmap cache, alive after its store is unloaded.
    QImageReader reader(name + QStringLiteral(".jpg"));
    QImage image = reader.read();
    return QPixmap::fromImage(std::move(image));
}
