#include "cards/card_store.h"

#include "cards/card.h"

CardStore::CardStore()
{
    for (int card = 0; card < CARD_COUNT; ++card) {
        const QString name = face_name(card);
        faces_.insert(name, QPixmap(QStringLiteral(":/assets/cards/%1.jpg").arg(name)));
    }
}

const QPixmap& CardStore::face(const QString& name) const
{
    // Every name the game asks for is one of the 36; any other finds no picture.
    static const QPixmap none;
    const auto found = faces_.constFind(name);
    return found == faces_.constEnd() ? none : *found;
}
