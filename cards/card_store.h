#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>

// The 36 card faces, by face name ("p6" .. "cT"), decoded when the store is made.
class CardStore
{
public:
    CardStore();
    const QPixmap& face(const QString& name) const;

private:
    QHash<QString, QPixmap> faces_;
};
