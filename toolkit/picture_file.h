#pragma once

#include <QPixmap>
#include <QString>

// Decodes one compiled-in picture, `name` being its path without ".jpg".
// A null pixmap if there is no such picture.
QPixmap read_picture(const QString& name);
