#include "reward/picture_store.h"

#include <QString>

PictureStore::PictureStore()
{
    for (int i = 0; i <= LAST_PICTURE; ++i)
        girls_[i] = QPixmap(QStringLiteral(":/assets/girls/girl%1.jpg").arg(i));
}

const QPixmap& PictureStore::girl(int index) const
{
    // The picture sequence keeps its index within 0..10.
    return girls_.at(static_cast<std::size_t>(index));
}
