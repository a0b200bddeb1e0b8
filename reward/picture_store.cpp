#include "reward/picture_store.h"

#include "toolkit/picture_file.h"

#include <QString>

QPixmap PictureStore::girl(int index)
{
    // The picture sequence keeps its index within 0..10.
    QPixmap& picture = girls_.at(static_cast<std::size_t>(index));
    if (picture.isNull())
        picture = read_picture(QStringLiteral(":/assets/girls/girl%1").arg(index));
    return picture;
}
