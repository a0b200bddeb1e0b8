/*
 * Painting helpers for the reward scenes, all drawing through the caller's QPainter. mix and
 * with_alpha feed the gradient stops, and fill_vertical is the shared filler behind
 * vertical_gradient and mountains. The randomised shapes take a SeededRandom and draw from it in
 * an order fixed by their arguments. Most helpers leave the painter's pen and brush set to
 * whatever they last used, while dabs and mountains wrap their clipping in save and restore.
 */
#include "picture_generator/painterly.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

#include <vector>

namespace pictures::painterly {

// Linear blend per channel, alpha included, rounded and clamped: t=0 gives a and t=1 gives b.
// Blending red 100 towards 201 at t=0.5 gives qRound(150.5)=151, and t outside 0..1 extrapolates
// but stays within 0..255.
QColor mix(const QColor& a, const QColor& b, qreal t)
{
    const auto lerp = [t](int x, int y) { return qBound(0, qRound(x + (y - x) * t), 255); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

// The colour arrives by value, so the caller's copy keeps its alpha.
QColor with_alpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

void vertical_gradient(QPainter& p, const QRectF& area, Stops stops)
{
    QPainterPath path;
    path.addRect(area);
    fill_vertical(p, path, area.top(), area.bottom(), stops);
}

// Stop 0 lies at y=top and stop 1 at y=bottom along a vertical line, and rows beyond that span
// take the end colours. The painter is left with no pen and this gradient as its brush, so a
// caller that strokes afterwards must set its own pen.
void fill_vertical(QPainter& p, const QPainterPath& path, qreal top, qreal bottom, Stops stops)
{
    QLinearGradient g(0, top, 0, bottom);
    for (const auto& [at, colour] : stops)
        g.setColorAt(at, colour);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
}

// Full colour at the centre and half its alpha at 35% of the radius, in integer maths so alpha 70
// becomes 35, fading to none at the rim.
void glow(QPainter& p, QPointF centre, qreal radius, const QColor& colour)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0, colour);
    g.setColorAt(0.35, with_alpha(colour, colour.alpha() * 5 / 10));
    g.setColorAt(1, with_alpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

// The outline has n = 2^levels segments, so levels 6 gives 65 heights. Both ends are offset from
// base_y by between(-0.5, 0.5) times roughness. Each pass then sets every midpoint to the mean of
// the two points a step apart plus an offset scaled by amplitude, which shrinks by smoothness per
// pass. With roughness 40 and smoothness 0.55 the scales run 40, 22, 12.1 and so on, so later
// passes only add small detail.
QPainterPath ridge(SeededRandom& rng, qreal left, qreal right, qreal base_y, qreal roughness,
                   qreal bottom, int levels, qreal smoothness)
{
    const int n = 1 << levels;
    std::vector<qreal> y(size_t(n) + 1, base_y);
    y.front() = base_y + rng.between(-0.5, 0.5) * roughness;
    y.back() = base_y + rng.between(-0.5, 0.5) * roughness;
    qreal amplitude = roughness;
    for (int step = n; step > 1; step /= 2) {
        for (int i = step / 2; i < n; i += step)
            y[size_t(i)] = (y[size_t(i - step / 2)] + y[size_t(i + step / 2)]) / 2
                           + rng.between(-0.5, 0.5) * amplitude;
        amplitude *= smoothness;
    }
    // Each quadTo uses a sample as its control point and ends halfway to the next sample, so the
    // curve passes through the midpoints and bends smoothly at every sample; the lineTo after the
    // loop covers the last half segment.
    const qreal dx = (right - left) / n;
    QPainterPath path;
    path.moveTo(left, bottom);
    path.lineTo(left, y[0]);
    for (int i = 1; i <= n; ++i) {
        const QPointF previous(left + (i - 1) * dx, y[size_t(i - 1)]);
        const QPointF here(left + i * dx, y[size_t(i)]);
        path.quadTo(previous, (previous + here) / 2);
    }
    path.lineTo(right, y.back());
    path.lineTo(right, bottom);
    path.closeSubpath();
    return path;
}

// Puff i sits at t=(i+0.5)/9 across 85% of the width. The middle puff (t=0.5, hump 1) gets a
// radius of about 0.6 times height and is raised by 0.22 times height, while the end puffs are
// smaller and lower.
void cloud(QPainter& p, SeededRandom& rng, QPointF centre, qreal width, qreal height,
           const QColor& light, const QColor& shadow)
{
    // Shadowed underside first, lit puffs on top of it.
    const int puffs = 9;
    for (int pass = 0; pass < 2; ++pass) {
        // Each pass seeds its own generator from rng, so rng advances by exactly two next() calls
        // whatever the puff count, and the lit puffs do not sit exactly on the shadowed ones.
        SeededRandom local(rng.next());
        for (int i = 0; i < puffs; ++i) {
            const qreal t = (i + 0.5) / puffs;
            const qreal x = centre.x() + (t - 0.5) * width * 0.85 + local.between(-0.06, 0.06) * width;
            const qreal hump = qSin(t * M_PI); // taller in the middle
            const qreal r = height * (0.28 + 0.32 * hump) * local.between(0.85, 1.15);
            const qreal y = centre.y() - hump * height * 0.22 + local.between(-0.08, 0.08) * height;
            // The shadow pass is moved down by 0.25r and drawn 1.05r tall, the lit pass raised by
            // 0.12r and drawn 0.85r tall, so the shadow shows as a rim along the bottom.
            const QPointF c(x, pass == 0 ? y + r * 0.25 : y - r * 0.12);
            // The gradient centre is shifted up and to the left, so each puff is brightest towards
            // its upper left; every ellipse is 1.25 times wider than it is tall.
            QRadialGradient g(c + QPointF(-r * 0.2, -r * 0.35), r * 1.25);
            if (pass == 0) {
                g.setColorAt(0, shadow);
                g.setColorAt(0.75, with_alpha(shadow, shadow.alpha() * 6 / 10));
                g.setColorAt(1, with_alpha(shadow, 0));
            } else {
                g.setColorAt(0, light);
                g.setColorAt(0.55, with_alpha(light, light.alpha() * 7 / 10));
                g.setColorAt(1, with_alpha(light, 0));
            }
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            const qreal rr = pass == 0 ? r * 1.05 : r * 0.85;
            p.drawEllipse(c, rr * 1.25, rr);
        }
    }
}

// Centres are drawn over the bounding box of area and the clip trims them to area itself, so dabs
// near curved edges come out cut. The colour shift adds the same integer to all three channels, so
// a dab is only lighter or darker, never a different hue.
void dabs(QPainter& p, SeededRandom& rng, const QPainterPath& area, int count,
          const QColor& colour, qreal length, int jitter, qreal angle, qreal angle_spread)
{
    const QRectF box = area.boundingRect();
    p.save();
    // IntersectClip keeps any clip the caller had already set, and the outer save and restore drop
    // this clip again afterwards.
    p.setClipPath(area, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c(rng.between(box.left(), box.right()), rng.between(box.top(), box.bottom()));
        const int shift = int(rng.between(-jitter, jitter));
        QColor dab(qBound(0, colour.red() + shift, 255), qBound(0, colour.green() + shift, 255),
                   qBound(0, colour.blue() + shift, 255), int(rng.between(0.35, 0.8) * colour.alpha()));
        const qreal len = length * rng.between(0.6, 1.3);
        p.save();
        p.translate(c);
        p.rotate(angle + rng.between(-angle_spread, angle_spread));
        p.setBrush(dab);
        // The dab lies along the rotated x axis with half-length len/2, and its half-width is len
        // times between(0.14, 0.3).
        p.drawEllipse(QPointF(0, 0), len / 2, len * rng.between(0.14, 0.3));
        p.restore();
    }
    p.restore();
}

// outline needs at least one point for first() and last(). The body is closed straight down to
// base at both ends, and top ends up as the smallest y, which is the highest summit and where the
// gradient starts.
void mountains(QPainter& p, SeededRandom& rng, const QList<QPointF>& outline, qreal base,
               const QColor& lit, const QColor& shade, const QColor& snow, qreal snow_line)
{
    QPainterPath body;
    body.moveTo(outline.first().x(), base);
    for (const QPointF& point : outline)
        body.lineTo(point);
    body.lineTo(outline.last().x(), base);
    body.closeSubpath();
    qreal top = base;
    for (const QPointF& point : outline)
        top = qMin(top, point.y());
    fill_vertical(p, body, top, base, {{0.0, lit}, {1.0, mix(lit, shade, 0.5)}});

    p.save();
    p.setClipPath(body);
    // Each peak throws its eastern flank into shade, down a slightly wandering
    // line from the summit.
    const auto is_peak = [&outline](qsizetype i) {
        const qreal y = outline.at(i).y();
        return y <= outline.at(i - 1).y() && y <= outline.at(i + 1).y();
    };
    for (int i = 1; i + 1 < outline.size(); ++i) {
        if (!is_peak(i))
            continue;
        const QPointF peak = outline.at(i);
        QPainterPath flank;
        flank.moveTo(peak);
        qreal x = peak.x();
        // The shadow edge descends in 6-unit steps, drifting x by between(-2.5, 1.5) each step.
        // The polygon then closes along base to peak.x + 1.2 times the drop and back up to the
        // next outline point; the clip to body trims whatever lies beyond the slope.
        for (qreal y = peak.y(); y < base; y += 6) {
            x += rng.between(-2.5, 1.5);
            flank.lineTo(x, y);
        }
        flank.lineTo(x, base);
        flank.lineTo(peak.x() + (base - peak.y()) * 1.2, base);
        flank.lineTo(outline.at(i + 1));
        flank.closeSubpath();
        fill_vertical(p, flank, peak.y(), base, {{0.0, with_alpha(shade, 150)}, {1.0, with_alpha(shade, 70)}});
    }
    // Snow: everything above a ragged line.
    QPainterPath cap;
    const qreal left = outline.first().x();
    const qreal right = outline.last().x();
    // The cap polygon runs one unit above the highest summit and returns right to left in 2.5-unit
    // steps along snow_line. The drift is held to ±10 and each step adds a 0 to 5 dip, so
    // intersecting the cap with the body clip leaves snow only above that ragged line.
    cap.moveTo(left, top - 1);
    cap.lineTo(right, top - 1);
    qreal drift = 0;
    for (qreal x = right; x >= left; x -= 2.5) {
        drift = qBound(-10.0, drift + rng.between(-4, 4), 10.0);
        cap.lineTo(x, snow_line + drift + rng.between(0, 5));
    }
    cap.closeSubpath();
    p.setClipPath(cap, Qt::IntersectClip);
    // The snow gradient runs from the summit to snow_line, so the snow turns greyer towards its
    // lower edge.
    fill_vertical(p, body, top, snow_line, {{0.0, snow}, {1.0, mix(snow, shade, 0.25)}});
    // A fixed-alpha triangle from each summit to 10 below snow_line keeps the shaded eastern flank
    // visible inside the snow.
    for (int i = 1; i + 1 < outline.size(); ++i) {
        if (!is_peak(i))
            continue;
        const QPointF peak = outline.at(i);
        QPainterPath flank;
        flank.moveTo(peak);
        flank.lineTo(peak.x() + 2, snow_line + 10);
        flank.lineTo(outline.at(i + 1).x(), snow_line + 10);
        flank.lineTo(outline.at(i + 1));
        flank.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(with_alpha(shade, 90));
        p.drawPath(flank);
    }
    p.restore();
}

// Radius is max_radius times (0.25 + 0.75 size³): size 0.5 gives 0.34 times max. Only sizes above
// about 0.78 pass the 0.6 threshold and get a halo 3.5 times the radius. warmth moves red and blue
// in opposite directions to tint each star warmer or cooler.
void stars(QPainter& p, SeededRandom& rng, const QRectF& area, int count, qreal max_radius)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c(rng.between(area.left(), area.right()), rng.between(area.top(), area.bottom()));
        const qreal size = rng.unit();
        const qreal r = max_radius * (0.25 + 0.75 * size * size * size);
        const int warmth = int(rng.between(-20, 20));
        const QColor colour(qBound(0, 235 + warmth, 255), 238, qBound(0, 245 - warmth, 255),
                            int(rng.between(140, 255)));
        if (r > max_radius * 0.6)
            glow(p, c, r * 3.5, with_alpha(colour, 70));
        p.setBrush(colour);
        p.drawEllipse(c, r, r);
    }
}

// Squaring t packs the strokes towards the top of area. t also widens the strokes and their
// sideways scatter and thickens them from half-height 0.3 at the top to 1.0 at the bottom, and
// each stroke's horizontal gradient is transparent at both ends.
void shimmer(QPainter& p, SeededRandom& rng, const QRectF& area, qreal centre_x, qreal spread,
             const QColor& colour, int count)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const qreal t = rng.unit();
        const qreal y = area.top() + t * t * area.height();
        // Wider and looser further down, towards the viewer.
        const qreal width = spread * (0.3 + 1.2 * t) * rng.between(0.3, 1.0);
        const qreal x = centre_x + rng.between(-1, 1) * spread * (0.2 + t);
        QLinearGradient fade(x - width / 2, 0, x + width / 2, 0);
        const QColor c = with_alpha(colour, int(colour.alpha() * rng.between(0.3, 1.0)));
        fade.setColorAt(0, with_alpha(c, 0));
        fade.setColorAt(0.5, c);
        fade.setColorAt(1, with_alpha(c, 0));
        p.setBrush(fade);
        p.drawEllipse(QPointF(x, y), width / 2, 0.3 + t * 0.7);
    }
}

void pine(QPainter& p, QPointF base, qreal height, const QColor& dark, const QColor& light)
{
    const qreal width = height * 0.42;
    p.setPen(Qt::NoPen);
    p.setBrush(dark.darker(150));
    p.drawRect(QRectF(base.x() - width * 0.05, base.y() - height * 0.12, width * 0.1, height * 0.12));
    // Tiers of drooping boughs, narrower towards the top.
    const int tiers = 5;
    for (int i = 0; i < tiers; ++i) {
        const qreal t = qreal(i) / tiers;
        const qreal tier_bottom = base.y() - height * (0.08 + 0.8 * t);
        const qreal tier_top = base.y() - height * (0.08 + 0.8 * t + 0.36);
        const qreal half = width * 0.5 * (1.0 - t * 0.78);
        QPainterPath tier;
        tier.moveTo(base.x(), qMax(tier_top, base.y() - height));
        // Each tier curves from the top out to the left bough tip, sags through a middle point
        // just below tier_bottom, out to the right tip and back to the top.
        tier.quadTo(base.x() - half * 0.35, tier_bottom - (tier_bottom - tier_top) * 0.4, base.x() - half,
                    tier_bottom);
        tier.quadTo(base.x() - half * 0.4, tier_bottom - height * 0.03, base.x(), tier_bottom + height * 0.01);
        tier.quadTo(base.x() + half * 0.4, tier_bottom - height * 0.03, base.x() + half, tier_bottom);
        tier.quadTo(base.x() + half * 0.35, tier_bottom - (tier_bottom - tier_top) * 0.4, base.x(),
                    qMax(tier_top, base.y() - height));
        QLinearGradient g(base.x() - half, 0, base.x() + half, 0);
        g.setColorAt(0, light);
        g.setColorAt(0.55, dark);
        g.setColorAt(1, dark.darker(120));
        p.setBrush(g);
        p.drawPath(tier);
    }
}

// The trunk tapers from 0.1 of height at the ground to 0.05 at 0.55 of height. The crown centre
// sits 0.64 of height above base, and seven blobs ring it at evenly spaced angles, each jittered
// by ±0.3 radians, on an ellipse of radii 0.5 and 0.4 of the crown.
void round_tree(QPainter& p, SeededRandom& rng, QPointF base, qreal height, const QColor& dark,
                const QColor& light)
{
    const qreal crown = height * 0.36;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4A, 0x34, 0x24));
    QPainterPath trunk;
    trunk.moveTo(base.x() - height * 0.05, base.y());
    trunk.lineTo(base.x() - height * 0.025, base.y() - height * 0.55);
    trunk.lineTo(base.x() + height * 0.025, base.y() - height * 0.55);
    trunk.lineTo(base.x() + height * 0.05, base.y());
    trunk.closeSubpath();
    p.drawPath(trunk);
    const QPointF centre(base.x(), base.y() - height + crown);
    for (int i = 0; i < 7; ++i) {
        const qreal a = i * 2.0 * M_PI / 7 + rng.between(-0.3, 0.3);
        const QPointF c = centre + QPointF(qCos(a) * crown * 0.5, qSin(a) * crown * 0.4);
        const qreal r = crown * rng.between(0.5, 0.68);
        QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.45), r * 1.3);
        g.setColorAt(0, light);
        g.setColorAt(1, dark);
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
}

// Two curves meeting just below the centre make a shallow M. The pen is 8% of the span but never
// under 0.6, so small birds still show, and the brush is cleared so the wings are stroked only.
void bird(QPainter& p, QPointF centre, qreal span, const QColor& colour)
{
    QPainterPath wings;
    wings.moveTo(centre.x() - span / 2, centre.y() - span * 0.1);
    wings.quadTo(centre.x() - span * 0.2, centre.y() - span * 0.28, centre.x(), centre.y() + span * 0.05);
    wings.quadTo(centre.x() + span * 0.2, centre.y() - span * 0.28, centre.x() + span / 2,
                 centre.y() - span * 0.1);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, qMax<qreal>(0.6, span * 0.08), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wings);
}

} // namespace pictures::painterly
