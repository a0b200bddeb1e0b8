#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>

// The 36 card faces, by face name ("p6" .. "cT"). A face is decoded the first
// time it is asked for and kept while the store is loaded: no face is on
// screen at start-up, and most rounds show only a few of them.
class CardStore
{
public:
    // Any other name than the 36 finds no picture.
    QPixmap face(const QString& name);

private:
    QHash<QString, QPixmap> faces_;
};
