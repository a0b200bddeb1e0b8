#pragma once

#include <QPixmap>
#include <QString>

// Decodes one compiled-in picture, `name` being its path without ".jpg". On a
// screen with more than one device pixel to a logical pixel it is the picture
// drawn at twice the size, `name@2x.jpg`, with a device pixel ratio of 2: its
// size in logical pixels, its natural size, is that of the 1x picture.
// A null pixmap if there is no such picture.
QPixmap read_picture(const QString& name);
