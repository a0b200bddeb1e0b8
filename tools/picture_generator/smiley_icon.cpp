#include "picture_generator/smiley_icon.h"

#include "picture_generator/indexed_png.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>

#include <stdexcept>

namespace pictures {
namespace {

// One description of the face, in a 32 x 32 box, feeds both the raster
// icon and the SVG so the two cannot drift apart.
constexpr int kIconSize = 32;
constexpr qreal kCentre = 16.0;
constexpr qreal kRadius = 14.6;
constexpr qreal kOutline = 1.6;

struct Ellipse {
    qreal cx, cy, rx, ry;
};
constexpr Ellipse kEyes[] = {{11.6, 12.0, 1.9, 2.8}, {20.4, 12.0, 1.9, 2.8}};
constexpr Ellipse kHighlight = {10.6, 8.2, 4.0, 2.2};
constexpr Ellipse kTongue = {16.0, 25.2, 3.8, 2.2};

// The open mouth: a gentle upper lip and a deep lower curve.
struct Mouth {
    qreal left[2] = {8.4, 18.2};
    qreal upperControl[2] = {16.0, 21.4};
    qreal right[2] = {23.6, 18.2};
    qreal lower1[2] = {22.8, 24.6};
    qreal lower2[2] = {19.6, 27.4};
    qreal bottom[2] = {16.0, 27.4};
    qreal lower3[2] = {12.4, 27.4};
    qreal lower4[2] = {9.2, 24.6};
};
constexpr Mouth kMouth;

const QColor kYellow(0xFF, 0xD4, 0x1C);
const QColor kLightYellow(0xFF, 0xEE, 0x8A);
const QColor kBlack(0x14, 0x12, 0x10);
const QColor kRed(0xDC, 0x1E, 0x26);
const QColor kPink(0xF8, 0x6E, 0x7C);

QPainterPath mouthPath()
{
    const Mouth &m = kMouth;
    QPainterPath path;
    path.moveTo(m.left[0], m.left[1]);
    path.quadTo(m.upperControl[0], m.upperControl[1], m.right[0], m.right[1]);
    path.cubicTo(m.lower1[0], m.lower1[1], m.lower2[0], m.lower2[1], m.bottom[0], m.bottom[1]);
    path.cubicTo(m.lower3[0], m.lower3[1], m.lower4[0], m.lower4[1], m.left[0], m.left[1]);
    path.closeSubpath();
    return path;
}

void drawSmiley(QPainter &p)
{
    p.setPen(QPen(kBlack, kOutline));
    p.setBrush(kYellow);
    p.drawEllipse(QPointF(kCentre, kCentre), kRadius, kRadius);
    p.setPen(Qt::NoPen);
    p.setBrush(kLightYellow);
    p.drawEllipse(QPointF(kHighlight.cx, kHighlight.cy), kHighlight.rx, kHighlight.ry);
    p.setBrush(kBlack);
    for (const Ellipse &eye : kEyes)
        p.drawEllipse(QPointF(eye.cx, eye.cy), eye.rx, eye.ry);
    const QPainterPath mouth = mouthPath();
    p.setBrush(kRed);
    p.drawPath(mouth);
    p.save();
    p.setClipPath(mouth);
    p.setBrush(kPink);
    p.drawEllipse(QPointF(kTongue.cx, kTongue.cy), kTongue.rx, kTongue.ry);
    p.restore();
    p.setPen(QPen(kBlack, kOutline * 0.75, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
}

// The sixteen colours: the flat fills, their antialiasing blends with the
// outline, and see-through black for the outer edge of the circle.
QList<QRgb> iconPalette()
{
    const auto blend = [](const QColor &a, const QColor &b, qreal t) {
        return qRgb(qRound(a.red() + (b.red() - a.red()) * t), qRound(a.green() + (b.green() - a.green()) * t),
                    qRound(a.blue() + (b.blue() - a.blue()) * t));
    };
    return {qRgba(0, 0, 0, 0),
            kBlack.rgb(),
            kYellow.rgb(),
            kLightYellow.rgb(),
            kRed.rgb(),
            kPink.rgb(),
            blend(kYellow, kBlack, 0.25),
            blend(kYellow, kBlack, 0.5),
            blend(kYellow, kBlack, 0.75),
            blend(kRed, kBlack, 0.5),
            blend(kYellow, kLightYellow, 0.5),
            blend(kRed, kPink, 0.5),
            qRgba(kBlack.red(), kBlack.green(), kBlack.blue(), 64),
            qRgba(kBlack.red(), kBlack.green(), kBlack.blue(), 128),
            qRgba(kBlack.red(), kBlack.green(), kBlack.blue(), 192),
            blend(kYellow, kRed, 0.5)};
}

// Draws at 8x, averages down with alpha, and picks the nearest palette entry
// for each pixel.
QImage rasterIcon()
{
    constexpr int factor = 8;
    QImage large(kIconSize * factor, kIconSize * factor, QImage::Format_ARGB32_Premultiplied);
    large.fill(Qt::transparent);
    QPainter painter(&large);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(factor, factor);
    drawSmiley(painter);
    painter.end();

    const QList<QRgb> palette = iconPalette();
    QImage icon(kIconSize, kIconSize, QImage::Format_Indexed8);
    icon.setColorTable(palette);
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int sy = 0; sy < factor; ++sy) {
                const auto *row = reinterpret_cast<const QRgb *>(large.constScanLine(y * factor + sy));
                for (int sx = 0; sx < factor; ++sx) {
                    const QRgb px = row[x * factor + sx];
                    sum[0] += qRed(px);
                    sum[1] += qGreen(px);
                    sum[2] += qBlue(px);
                    sum[3] += qAlpha(px);
                }
            }
            constexpr int n = factor * factor;
            const int avg[4] = {(sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n,
                                (sum[3] + n / 2) / n};
            int best = 0;
            long bestDistance = -1;
            for (int i = 0; i < palette.size(); ++i) {
                // Compare premultiplied, so a faint edge matches a faint entry.
                const QRgb c = qPremultiply(palette.at(i));
                const int d[4] = {qRed(c) - avg[0], qGreen(c) - avg[1], qBlue(c) - avg[2], qAlpha(c) - avg[3]};
                const long distance = long(d[0]) * d[0] + long(d[1]) * d[1] + long(d[2]) * d[2] + 2L * d[3] * d[3];
                if (bestDistance < 0 || distance < bestDistance) {
                    best = i;
                    bestDistance = distance;
                }
            }
            icon.setPixel(x, y, uint(best));
        }
    }
    return icon;
}

QString svgNumber(qreal value)
{
    return QString::number(value, 'g', 6);
}

QString svgIcon()
{
    const auto colour = [](const QColor &c) { return c.name(); };
    const auto ellipse = [&](const Ellipse &e, const QColor &fill) {
        return QStringLiteral("  <ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\" fill=\"%5\"/>\n")
            .arg(svgNumber(e.cx), svgNumber(e.cy), svgNumber(e.rx), svgNumber(e.ry), colour(fill));
    };
    const Mouth &m = kMouth;
    const auto pt = [](const qreal (&xy)[2]) { return svgNumber(xy[0]) + QLatin1Char(' ') + svgNumber(xy[1]); };
    const QString mouth = QStringLiteral("M %1 Q %2 %3 C %4 %5 %6 C %7 %8 %1 Z")
                              .arg(pt(m.left), pt(m.upperControl), pt(m.right), pt(m.lower1), pt(m.lower2),
                                   pt(m.bottom), pt(m.lower3), pt(m.lower4));
    QString svg;
    svg += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    svg += QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                          "viewBox=\"0 0 %1 %1\">\n")
               .arg(kIconSize);
    svg += QStringLiteral("  <title>Tavlo</title>\n");
    svg += QStringLiteral("  <defs><clipPath id=\"mouth\"><path d=\"%1\"/></clipPath></defs>\n").arg(mouth);
    svg += QStringLiteral("  <circle cx=\"%1\" cy=\"%1\" r=\"%2\" fill=\"%3\" stroke=\"%4\" stroke-width=\"%5\"/>\n")
               .arg(svgNumber(kCentre), svgNumber(kRadius), colour(kYellow), colour(kBlack), svgNumber(kOutline));
    svg += ellipse(kHighlight, kLightYellow);
    for (const Ellipse &eye : kEyes)
        svg += ellipse(eye, kBlack);
    svg += QStringLiteral("  <path d=\"%1\" fill=\"%2\"/>\n").arg(mouth, colour(kRed));
    svg += QStringLiteral("  <ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\" fill=\"%5\" clip-path=\"url(#mouth)\"/>\n")
               .arg(svgNumber(kTongue.cx), svgNumber(kTongue.cy), svgNumber(kTongue.rx), svgNumber(kTongue.ry),
                    colour(kPink));
    svg += QStringLiteral("  <path d=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"%3\" "
                          "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n")
               .arg(mouth, colour(kBlack), svgNumber(kOutline * 0.75));
    svg += QStringLiteral("</svg>\n");
    return svg;
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
}

} // namespace

void writeIcon(const QString &dir)
{
    writeBytes(QDir(dir).filePath(QStringLiteral("tavlo.png")), encodeIndexedPng(rasterIcon()));
    writeBytes(QDir(dir).filePath(QStringLiteral("tavlo.svg")), svgIcon().toUtf8());
}

} // namespace pictures
