#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QSizeF>
#include <QString>

// The committed file at `relative` under assets/, and its bytes (empty if it
// cannot be read).
QString asset_path(const QString& relative);
QByteArray read_asset(const QString& relative);

// The screen's device pixels to a logical pixel, as the pictures are drawn
// for it: 2 on a HiDPI screen, else 1.
qreal screen_ratio();

// Checks that a picture the game decoded has this natural size in twips and
// was drawn for this screen's density, not an enlarged 1x picture.
void verify_picture(const QPixmap& picture, QSizeF natural);
