#pragma once

#include "picture_generator/seeded_random.h"

#include <QColor>
#include <QPainter>
#include <QList>
#include <QPainterPath>

#include <initializer_list>
#include <utility>

// Small brushes the reward scenes are painted with: gradients, soft glows,
// ridges, clouds, trees and translucent dabs that give a painted surface.
namespace pictures::painterly {

using Stops = std::initializer_list<std::pair<qreal, QColor>>;

QColor mix(const QColor& a, const QColor& b, qreal t);
QColor with_alpha(QColor colour, int alpha);

void vertical_gradient(QPainter& p, const QRectF& area, Stops stops);
void fill_vertical(QPainter& p, const QPainterPath& path, qreal top, qreal bottom, Stops stops);

// A round light fading out to nothing.
void glow(QPainter& p, QPointF centre, qreal radius, const QColor& colour);

// A land or mountain outline across [left, right], closed down to `bottom`:
// midpoint displacement from a straight line at `base_y`, so `roughness`
// sets the height of the largest bumps.
QPainterPath ridge(SeededRandom& rng, qreal left, qreal right, qreal base_y, qreal roughness,
                   qreal bottom, int levels = 6, qreal smoothness = 0.55);

// A cumulus of overlapping soft puffs, lit from above.
void cloud(QPainter& p, SeededRandom& rng, QPointF centre, qreal width, qreal height,
           const QColor& light, const QColor& shadow);

// Translucent brush dabs inside `area`, each a little lighter or darker
// than `colour`, at `angle` degrees give or take.
void dabs(QPainter& p, SeededRandom& rng, const QPainterPath& area, int count,
          const QColor& colour, qreal length, int jitter, qreal angle = 0, qreal angle_spread = 25);

// A mountain range through `outline` (left to right) down to `base`: lit
// western flanks, shaded eastern ones, and snow above `snow_line` with a
// ragged lower edge.
void mountains(QPainter& p, SeededRandom& rng, const QList<QPointF>& outline, qreal base,
               const QColor& lit, const QColor& shade, const QColor& snow, qreal snow_line);

void stars(QPainter& p, SeededRandom& rng, const QRectF& area, int count, qreal max_radius);

// Broken horizontal strokes of light on water below `centre_x`.
void shimmer(QPainter& p, SeededRandom& rng, const QRectF& area, qreal centre_x, qreal spread,
             const QColor& colour, int count);

void pine(QPainter& p, QPointF base, qreal height, const QColor& dark, const QColor& light);
void round_tree(QPainter& p, SeededRandom& rng, QPointF base, qreal height, const QColor& dark,
                const QColor& light);
void bird(QPainter& p, QPointF centre, qreal span, const QColor& colour);

} // namespace pictures::painterly
