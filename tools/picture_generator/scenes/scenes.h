#pragma once

#include <QPainter>
#include <QSizeF>

namespace pictures {

// Each scene paints the whole picture in pixel coordinates. The game
// uncovers a picture from the top down and never shows the right-most
// 24 pixels, so each keeps sky at the top, its subject low and left of that
// strip.
void paintMountainLake(QPainter &painter, QSizeF size);
void paintLighthouseSunset(QPainter &painter, QSizeF size);
void paintTownAtDusk(QPainter &painter, QSizeF size);
void paintMistyForest(QPainter &painter, QSizeF size);
void paintDesertNight(QPainter &painter, QSizeF size);
void paintPoppyField(QPainter &painter, QSizeF size);
void paintSailingBoat(QPainter &painter, QSizeF size);
void paintWinterAurora(QPainter &painter, QSizeF size);
void paintBalloonValley(QPainter &painter, QSizeF size);
void paintAutumnWindmill(QPainter &painter, QSizeF size);

} // namespace pictures
