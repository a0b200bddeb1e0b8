#pragma once

#include <QPainter>
#include <QSizeF>

namespace pictures {

// Each scene paints the whole picture in pixel coordinates. The game
// uncovers a picture from the top down and never shows the right-most
// 24 pixels, so each keeps sky at the top, its subject low and left of that
// strip.
void paint_mountain_lake(QPainter& painter, QSizeF size);
void paint_lighthouse_sunset(QPainter& painter, QSizeF size);
void paint_town_at_dusk(QPainter& painter, QSizeF size);
void paint_misty_forest(QPainter& painter, QSizeF size);
void paint_desert_night(QPainter& painter, QSizeF size);
void paint_poppy_field(QPainter& painter, QSizeF size);
void paint_sailing_boat(QPainter& painter, QSizeF size);
void paint_winter_aurora(QPainter& painter, QSizeF size);
void paint_balloon_valley(QPainter& painter, QSizeF size);
void paint_autumn_windmill(QPainter& painter, QSizeF size);

} // namespace pictures
