/*
 * Draws the icon's face from one set of constants in two ways. draw() paints it with a QPainter in
 * 32-unit box coordinates, and svg() writes the same shapes, colours and layer order as an SVG
 * document. Both use the closed mouth outline three times: filled red, as a clip for the pink
 * tongue, and stroked on top. Only draw() fits the outer circle to the pixel size.
 */
#include "picture_generator/smiley_face.h"

#include <QPainterPath>

#include <cmath>

namespace pictures::smiley {
namespace {

constexpr qreal CENTRE = 16.0;
constexpr qreal RADIUS = 14.6;
constexpr qreal OUTLINE = 1.6;

struct Ellipse {
    qreal cx, cy, rx, ry;
};
constexpr Ellipse EYES[] = {{11.6, 12.0, 1.9, 2.8}, {20.4, 12.0, 1.9, 2.8}};
constexpr Ellipse HIGHLIGHT = {10.6, 8.2, 4.0, 2.2};
// The tongue's bottom, 25.2 + 2.2 = 27.4, is level with the mouth's lowest point, and the mouth
// clip trims whatever lies outside the curves.
constexpr Ellipse TONGUE = {16.0, 25.2, 3.8, 2.2};

// The open mouth: a gentle upper lip and a deep lower curve.
struct Mouth {
    qreal left[2] = {8.4, 18.2};
    qreal upper_control[2] = {16.0, 21.4};
    qreal right[2] = {23.6, 18.2};
    qreal lower1[2] = {22.8, 24.6};
    qreal lower2[2] = {19.6, 27.4};
    qreal bottom[2] = {16.0, 27.4};
    qreal lower3[2] = {12.4, 27.4};
    qreal lower4[2] = {9.2, 24.6};
};
constexpr Mouth MOUTH;

// Runs from the left corner to the right corner along a quadratic upper lip, then back through two
// cubics that meet at the bottom point, ending where it began.
QPainterPath mouth_path()
{
    const Mouth& m = MOUTH;
    QPainterPath path;
    path.moveTo(m.left[0], m.left[1]);
    path.quadTo(m.upper_control[0], m.upper_control[1], m.right[0], m.right[1]);
    path.cubicTo(m.lower1[0], m.lower1[1], m.lower2[0], m.lower2[1], m.bottom[0], m.bottom[1]);
    path.cubicTo(m.lower3[0], m.lower3[1], m.lower4[0], m.lower4[1], m.left[0], m.left[1]);
    path.closeSubpath();
    return path;
}

// At most six significant digits with trailing zeros dropped, so 1.6 * 0.75 prints as "1.2".
QString svg_number(qreal value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

void draw(QPainter& p, qreal pixel)
{
    // Below the design's own size the outline would be a pixel or less
    // smeared over two pixels into grey: there it is a whole pixel wide and
    // its outer edge lies on a pixel boundary, just inside the design's.
    qreal outer = RADIUS + OUTLINE / 2;
    qreal outline = OUTLINE;
    // At 16 px, pixel = 2: outer = floor(15.4 / 2) * 2 = 14, outline = max(1, round(0.8)) * 2 = 2,
    // radius = 13. The outline then covers 12 to 14 from the centre, one whole final pixel. At 32
    // px and above, the design values stand.
    if (pixel > 1.0) {
        outer = std::floor(outer / pixel) * pixel;
        outline = qMax(1.0, qreal(qRound(OUTLINE / pixel))) * pixel;
    }
    const qreal radius = outer - outline / 2;
    p.setPen(QPen(BLACK, outline));
    p.setBrush(YELLOW);
    p.drawEllipse(QPointF(CENTRE, CENTRE), radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(LIGHT_YELLOW);
    p.drawEllipse(QPointF(HIGHLIGHT.cx, HIGHLIGHT.cy), HIGHLIGHT.rx, HIGHLIGHT.ry);
    p.setBrush(BLACK);
    for (const Ellipse& eye : EYES)
        p.drawEllipse(QPointF(eye.cx, eye.cy), eye.rx, eye.ry);
    const QPainterPath mouth = mouth_path();
    p.setBrush(RED);
    p.drawPath(mouth);
    // save/restore keeps the mouth clip on the tongue only, so the stroke drawn after it is not
    // cut to the mouth's inside.
    p.save();
    p.setClipPath(mouth);
    p.setBrush(PINK);
    p.drawEllipse(QPointF(TONGUE.cx, TONGUE.cy), TONGUE.rx, TONGUE.ry);
    p.restore();
    p.setPen(QPen(BLACK, outline * 0.75, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
}

QString svg()
{
    const auto colour = [](const QColor& c) { return c.name(); };
    const auto ellipse = [&](const Ellipse& e, const QColor& fill) {
        return QStringLiteral("  <ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\" fill=\"%5\"/>\n")
            .arg(svg_number(e.cx), svg_number(e.cy), svg_number(e.rx), svg_number(e.ry), colour(fill));
    };
    const Mouth& m = MOUTH;
    const auto pt = [](const qreal (&xy)[2]) { return svg_number(xy[0]) + QLatin1Char(' ') + svg_number(xy[1]); };
    // %1 appears twice, so the last cubic ends at the left corner, as in mouth_path.
    const QString mouth = QStringLiteral("M %1 Q %2 %3 C %4 %5 %6 C %7 %8 %1 Z")
                              .arg(pt(m.left), pt(m.upper_control), pt(m.right), pt(m.lower1), pt(m.lower2),
                                   pt(m.bottom), pt(m.lower3), pt(m.lower4));
    QString doc;
    doc += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    doc += QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                          "viewBox=\"0 0 %1 %1\">\n")
               .arg(BOX);
    doc += QStringLiteral("  <title>Tavlo</title>\n");
    doc += QStringLiteral("  <defs><clipPath id=\"mouth\"><path d=\"%1\"/></clipPath></defs>\n").arg(mouth);
    // Design radius and outline without pixel snapping, as draw() uses when pixel is 1 or less.
    doc += QStringLiteral("  <circle cx=\"%1\" cy=\"%1\" r=\"%2\" fill=\"%3\" stroke=\"%4\" stroke-width=\"%5\"/>\n")
               .arg(svg_number(CENTRE), svg_number(RADIUS), colour(YELLOW), colour(BLACK), svg_number(OUTLINE));
    doc += ellipse(HIGHLIGHT, LIGHT_YELLOW);
    for (const Ellipse& eye : EYES)
        doc += ellipse(eye, BLACK);
    doc += QStringLiteral("  <path d=\"%1\" fill=\"%2\"/>\n").arg(mouth, colour(RED));
    doc += QStringLiteral("  <ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\" fill=\"%5\" clip-path=\"url(#mouth)\"/>\n")
               .arg(svg_number(TONGUE.cx), svg_number(TONGUE.cy), svg_number(TONGUE.rx), svg_number(TONGUE.ry),
                    colour(PINK));
    doc += QStringLiteral("  <path d=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"%3\" "
                          "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n")
               .arg(mouth, colour(BLACK), svg_number(OUTLINE * 0.75));
    doc += QStringLiteral("</svg>\n");
    return doc;
}

} // namespace pictures::smiley
