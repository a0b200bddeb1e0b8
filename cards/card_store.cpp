/*
 * Decodes each face from its resource on first request, then returns the kept pixmap.
 */
#include "cards/card_store.h"

#include "toolkit/picture_file.h"

QPixmap CardStore::face(const QString& name)
{
    auto found = faces_.find(name);
    if (found == faces_.end())
        found = faces_.insert(name, read_picture(QStringLiteral(":/assets/cards/") + name));
    return *found;
}
