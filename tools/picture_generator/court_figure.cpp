/*
 * Paints a double-headed court card: a pale ground inside a frame inset from the card's edges,
 * then for each half a bust of robe, collar, head and held attribute plus a small suit symbol,
 * clipped to that half. The bottom half is the top half turned 180° about the card's centre, so
 * every helper draws one half only, in half-frame coordinates. The suit picks the palette of robe,
 * accent and hair colours; the rank picks collar, head, attribute and which robe dots show. Later
 * shapes cover earlier ones, so the call order within a half sets what overlaps what.
 */
#include "picture_generator/court_figure.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace pictures {
namespace {

// The frame leaves room for the corner indices on both sides.
constexpr qreal FRAME_LEFT = 20.0;
// With a 102-wide face the frame is 62 wide, so its half-width is 31, the same as the robe's x
// extent before the bust is scaled.
constexpr qreal FRAME_TOP = 8.5;
constexpr qreal BUST_SCALE = 1.1;

// Four colours per suit: robe lightens into the robe gradient, robe_shade ends it and darkens the
// sleeve folds, accent paints studs, cap, jewels and the queen's collar pin, and hair paints hair,
// beard and brows.
struct Palette {
    QColor robe;
    QColor robe_shade;
    QColor accent; // lining, cap, jewels
    QColor hair;
};

const QColor GOLD(0xD9, 0xA4, 0x1E);
const QColor GOLD_DARK(0x8C, 0x62, 0x0C);
const QColor INK(0x1B, 0x1B, 0x22);
const QColor SKIN(0xF6, 0xD8, 0xBD);
const QColor SKIN_SHADE(0xDF, 0xAE, 0x8A);
const QColor WHITE(0xFC, 0xFB, 0xF6);

// Each suit dresses its court differently, so the four kings differ at a glance.
Palette palette_for(Suit suit)
{
    switch (suit) {
    case Suit::Spades:
        return {QColor(0x23, 0x3E, 0x86), QColor(0x14, 0x25, 0x55), QColor(0xB8, 0x22, 0x2C), QColor(0x2A, 0x20, 0x1A)};
    case Suit::Clubs:
        return {QColor(0x2C, 0x6B, 0x44), QColor(0x18, 0x43, 0x29), QColor(0x2B, 0x45, 0x9A), QColor(0x6A, 0x40, 0x22)};
    case Suit::Diamonds:
        return {QColor(0xC0, 0x26, 0x2C), QColor(0x7E, 0x13, 0x19), QColor(0x23, 0x3E, 0x86), QColor(0x94, 0x45, 0x18)};
    case Suit::Hearts:
        return {QColor(0x8A, 0x2A, 0x6E), QColor(0x56, 0x16, 0x44), QColor(0x2C, 0x6B, 0x44), QColor(0xC9, 0x95, 0x2E)};
    }
    // Reached only for a value outside the four suits; it yields default-constructed colours.
    return {};
}

// Round caps and joins keep the fine outlines from ending in square tips or spiked corners; widths
// are in card units before the bust scale.
QPen ink_pen(qreal width = 0.55) { return QPen(INK, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// --- the figure, in half-frame coordinates: x = 0 on the card's centre line,
// y = 0 at the top of the frame, `depth` at the card's middle.

void draw_robe(QPainter& p, const Palette& c, qreal depth, Rank rank)
{
    // The outline runs from the bottom-left at depth up to the shoulder at y 56, curves in to the
    // neck at x ±4, y 38.5, and mirrors down the right; its bottom edge lies on the card's middle
    // line, where the two halves meet.
    QPainterPath robe;
    robe.moveTo(-31, depth);
    robe.lineTo(-31, 56);
    robe.cubicTo(-31, 48, -24, 44.5, -14, 43);
    robe.cubicTo(-8, 42, -5, 41, -4, 38.5);
    robe.lineTo(4, 38.5);
    robe.cubicTo(5, 41, 8, 42, 14, 43);
    robe.cubicTo(24, 44.5, 31, 48, 31, 56);
    robe.lineTo(31, depth);
    robe.closeSubpath();

    // The gradient runs from the left shoulder to the bottom-right corner, so the robe is lightest
    // at the top left.
    QLinearGradient shade(-31, 40, 31, depth);
    shade.setColorAt(0, c.robe.lighter(118));
    shade.setColorAt(1, c.robe_shade);
    p.setPen(ink_pen());
    p.setBrush(shade);
    p.drawPath(robe);

    // Folds of the sleeves.
    p.setPen(QPen(c.robe_shade.darker(130), 0.6));
    p.setBrush(Qt::NoBrush);
    // Multiplying every x by side draws each fold on both sleeves from one path description.
    for (int side : {-1, 1}) {
        QPainterPath fold;
        fold.moveTo(side * 21, 46.5);
        fold.cubicTo(side * 18, 54, side * 19, 62, side * 17, depth);
        p.drawPath(fold);
        QPainterPath fold2;
        fold2.moveTo(side * 27, 50);
        fold2.cubicTo(side * 25, 58, side * 26, 64, side * 25, depth);
        p.drawPath(fold2);
    }

    // A gold band down the front with a row of studs.
    const QRectF band(-4.5, 42, 9, depth - 42);
    // The band runs from y 42 down to the middle line, 28 units tall when depth is 70.
    p.setPen(ink_pen(0.45));
    p.setBrush(GOLD);
    p.drawRect(band);
    p.setPen(Qt::NoPen);
    p.setBrush(c.accent);
    // Studs start at y 46 and step 5.5 while the centre stays above depth − 1; for depth 70 that
    // gives five, at 46, 51.5, 57, 62.5 and 68, each 4 units tall.
    for (qreal y = 46; y < depth - 1; y += 5.5) {
        QPainterPath lozenge;
        lozenge.moveTo(0, y - 2);
        lozenge.lineTo(2, y);
        lozenge.lineTo(0, y + 2);
        lozenge.lineTo(-2, y);
        lozenge.closeSubpath();
        p.drawPath(lozenge);
    }

    // Gold dots strewn over the cloth in a fixed pattern.
    p.setBrush(GOLD);
    // Rows sit at y 52, 57, 62 and 67 and columns at x 9.5, 16 and 22.5, odd rows shifted 3 to the
    // right, and each dot is mirrored to −x. Rows below depth − 1 are dropped, and the queen loses
    // the outer two dots of the top row on each side.
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col) {
            const qreal y = 52 + row * 5.0;
            const qreal x = 9.5 + col * 6.5 + (row % 2) * 3.0;
            if (y > depth - 1 || (rank == Rank::Queen && row == 0 && col > 0))
                continue;
            p.drawEllipse(QPointF(x, y), 0.75, 0.75);
            p.drawEllipse(QPointF(-x, y), 0.75, 0.75);
        }
    }
}

// The rank chooses the neckline: ermine for the king, lace for the queen, and a plain collar for
// the jack and for any other rank.
void draw_collar(QPainter& p, const Palette& c, Rank rank)
{
    if (rank == Rank::King) {
        // Ermine: white fur with black tails.
        QPainterPath fur;
        fur.moveTo(-24, 45.5);
        fur.cubicTo(-14, 41, -6, 40, 0, 40);
        fur.cubicTo(6, 40, 14, 41, 24, 45.5);
        fur.cubicTo(20, 50.5, 10, 51.5, 0, 51.5);
        fur.cubicTo(-10, 51.5, -20, 50.5, -24, 45.5);
        fur.closeSubpath();
        p.setPen(ink_pen());
        p.setBrush(WHITE);
        p.drawPath(fur);
        p.setPen(Qt::NoPen);
        p.setBrush(INK);
        for (qreal x : {-18.0, -11.0, -4.0, 4.0, 11.0, 18.0}) {
            QPainterPath tail;
            // Outer tails sit slightly higher, following the fur's upward curve: x ±18 gives y
            // 45.6, x ±4 gives 46.3.
            const qreal y = 46.5 - (x < 0 ? -x : x) * 0.05;
            tail.moveTo(x, y - 1.2);
            tail.lineTo(x + 0.7, y + 1.0);
            tail.lineTo(x - 0.7, y + 1.0);
            tail.closeSubpath();
            p.drawPath(tail);
        }
    } else if (rank == Rank::Queen) {
        // A lace collar of scallops.
        p.setPen(ink_pen(0.45));
        p.setBrush(WHITE);
        // Seven scallops 4.6 apart, from x −13.8 to 13.8, each 0.5 lower per step outward, so the
        // outermost sit at y 45.5.
        for (int i = -3; i <= 3; ++i) {
            const qreal x = i * 4.6;
            const qreal y = 44.0 + (i < 0 ? -i : i) * 0.5;
            p.drawEllipse(QPointF(x, y), 3.1, 3.4);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(c.accent);
        p.drawEllipse(QPointF(0, 44.5), 1.5, 1.5);
    } else {
        // The jack's plain square collar.
        QPainterPath collar;
        collar.moveTo(-9, 41);
        collar.lineTo(9, 41);
        collar.lineTo(7, 46.5);
        collar.lineTo(0, 44);
        collar.lineTo(-7, 46.5);
        collar.closeSubpath();
        p.setPen(ink_pen(0.45));
        p.setBrush(WHITE);
        p.drawPath(collar);
    }
}

// Drawn before the face, which covers its middle; it frames the face and falls to the shoulders at
// x ±16, y 49, leaving a gap at x ±6 for the neck.
void draw_long_hair(QPainter& p, const Palette& c)
{
    QPainterPath hair;
    hair.moveTo(0, 16.5);
    hair.cubicTo(-10, 16.5, -12, 24, -11.5, 32);
    hair.cubicTo(-11, 39, -14, 44, -16, 49);
    hair.cubicTo(-11, 50, -7, 46, -6, 40);
    hair.lineTo(6, 40);
    hair.cubicTo(7, 46, 11, 50, 16, 49);
    hair.cubicTo(14, 44, 11, 39, 11.5, 32);
    hair.cubicTo(12, 24, 10, 16.5, 0, 16.5);
    hair.closeSubpath();
    QLinearGradient shine(-10, 18, 10, 48);
    shine.setColorAt(0, c.hair.lighter(150));
    shine.setColorAt(1, c.hair);
    p.setPen(ink_pen());
    p.setBrush(shine);
    p.drawPath(hair);
}

// Shared by all three heads: each head draws what lies behind the face before calling it and what
// lies over the face after.
void draw_face(QPainter& p, const Palette& c)
{
    // Neck.
    p.setPen(ink_pen(0.45));
    p.setBrush(SKIN_SHADE);
    // The neck is drawn first so the face ellipse, which spans y 17.8 to 36.2, covers its top.
    p.drawRect(QRectF(-3.6, 33, 7.2, 7));

    // Face.
    QRadialGradient skin(QPointF(-2, 24), 12);
    skin.setColorAt(0, SKIN.lighter(104));
    skin.setColorAt(1, SKIN_SHADE);
    p.setPen(ink_pen());
    p.setBrush(skin);
    p.drawEllipse(QPointF(0, 27), 7.3, 9.2);

    // Cheeks.
    for (int side : {-1, 1}) {
        // Alpha falling from 150 to 0 blends the blush into the skin with no visible edge.
        QRadialGradient blush(QPointF(side * 4.3, 30.5), 2.6);
        blush.setColorAt(0, QColor(0xE8, 0x80, 0x7A, 150));
        blush.setColorAt(1, QColor(0xE8, 0x80, 0x7A, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(blush);
        p.drawEllipse(QPointF(side * 4.3, 30.5), 2.6, 2.6);
    }

    // Eyes and brows.
    for (int side : {-1, 1}) {
        p.setPen(Qt::NoPen);
        p.setBrush(WHITE);
        p.drawEllipse(QPointF(side * 2.9, 26.0), 1.5, 0.9);
        p.setBrush(QColor(0x2B, 0x4A, 0x78));
        // The iris sits 0.1 nearer the centre line than the eye white.
        p.drawEllipse(QPointF(side * 2.8, 26.0), 0.75, 0.8);
        p.setBrush(INK);
        p.drawEllipse(QPointF(side * 2.8, 26.0), 0.35, 0.35);
        QPainterPath brow;
        brow.moveTo(side * 1.3, 24.0);
        brow.quadTo(side * 3.0, 22.8, side * 4.8, 24.0);
        p.setPen(QPen(c.hair.darker(140), 0.6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(brow);
    }

    // Nose and mouth.
    QPainterPath nose;
    nose.moveTo(0.2, 26.8);
    nose.quadTo(-1.3, 30.2, -0.6, 30.8);
    nose.lineTo(0.8, 30.7);
    p.setPen(QPen(SKIN_SHADE.darker(135), 0.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(nose);
    QPainterPath mouth;
    mouth.moveTo(-2.1, 32.9);
    mouth.quadTo(0, 34.3, 2.1, 32.9);
    mouth.quadTo(0, 33.4, -2.1, 32.9);
    p.setPen(QPen(QColor(0x9E, 0x2A, 0x2E), 0.45));
    p.setBrush(QColor(0xC8, 0x44, 0x48));
    p.drawPath(mouth);
}

void draw_king_head(QPainter& p, const Palette& c)
{
    // Hair over the ears and a full beard.
    p.setPen(ink_pen());
    p.setBrush(c.hair);
    // The hair ellipses at x ±7.2 go behind the face, so only their outer parts, out to x ±9.8,
    // show as hair over the ears.
    p.drawEllipse(QPointF(-7.2, 25.5), 2.6, 5.5);
    p.drawEllipse(QPointF(7.2, 25.5), 2.6, 5.5);
    draw_face(p, c);

    // The beard is drawn over the face and collar: from the sides at y 27.5 it meets in a point at
    // y 43.5, and its upper edge dips to about y 34.6 between x ±2.5, leaving the mouth, at y 32.9
    // to about 33.6, uncovered.
    QPainterPath beard;
    beard.moveTo(-7.2, 27.5);
    beard.cubicTo(-7.5, 34, -5, 40, 0, 43.5);
    beard.cubicTo(5, 40, 7.5, 34, 7.2, 27.5);
    beard.cubicTo(6, 31, 4, 31.5, 2.5, 32);
    beard.cubicTo(1, 35.5, -1, 35.5, -2.5, 32);
    beard.cubicTo(-4, 31.5, -6, 31, -7.2, 27.5);
    beard.closeSubpath();
    QLinearGradient shine(0, 28, 0, 43);
    shine.setColorAt(0, c.hair.lighter(140));
    shine.setColorAt(1, c.hair);
    p.setBrush(shine);
    p.drawPath(beard);
    // The moustache is filled with the beard's gradient brush, which is still set.
    QPainterPath moustache;
    moustache.moveTo(0, 31.2);
    moustache.cubicTo(-2, 30.2, -4.5, 31, -5.5, 33.5);
    moustache.cubicTo(-3.5, 32.2, -1.5, 32.4, 0, 32.3);
    moustache.cubicTo(1.5, 32.4, 3.5, 32.2, 5.5, 33.5);
    moustache.cubicTo(4.5, 31, 2, 30.2, 0, 31.2);
    p.drawPath(moustache);

    // The crown: a band with five points, pearls on the tips, jewels on the band.
    QPainterPath crown;
    // The outline's peaks are at x ±9.5 and ±3.2, with a lower notch at the centre; pearls go on
    // those four peaks.
    crown.moveTo(-8.5, 20.5);
    crown.lineTo(-9.5, 10.5);
    crown.lineTo(-5.5, 15);
    crown.lineTo(-3.2, 8.5);
    crown.lineTo(0, 14);
    crown.lineTo(3.2, 8.5);
    crown.lineTo(5.5, 15);
    crown.lineTo(9.5, 10.5);
    crown.lineTo(8.5, 20.5);
    crown.closeSubpath();
    QLinearGradient gold(-9, 9, 9, 20);
    gold.setColorAt(0, GOLD.lighter(130));
    gold.setColorAt(1, GOLD_DARK);
    p.setPen(ink_pen());
    p.setBrush(gold);
    p.drawPath(crown);
    p.setBrush(WHITE);
    for (QPointF tip : {QPointF(-9.5, 10.5), QPointF(-3.2, 8.5), QPointF(3.2, 8.5), QPointF(9.5, 10.5)})
        p.drawEllipse(tip, 1.0, 1.0);
    p.setPen(ink_pen(0.4));
    p.setBrush(c.accent);
    // One jewel in the accent colour at the centre of the band, and one in the robe colour on
    // either side.
    p.drawEllipse(QPointF(0, 18), 1.5, 1.3);
    p.setBrush(c.robe);
    p.drawEllipse(QPointF(-5, 18.2), 1.0, 1.0);
    p.drawEllipse(QPointF(5, 18.2), 1.0, 1.0);
}

void draw_queen_head(QPainter& p, const Palette& c)
{
    // Long hair goes behind the face; the fringe and tiara are drawn over it.
    draw_long_hair(p, c);
    draw_face(p, c);

    // A fringe swept to the sides.
    QPainterPath fringe;
    fringe.moveTo(-7.2, 25);
    fringe.cubicTo(-7.5, 19, -4, 17, 0, 19.8);
    fringe.cubicTo(4, 17, 7.5, 19, 7.2, 25);
    fringe.cubicTo(6.5, 21.5, 3.5, 20.8, 0, 21.6);
    fringe.cubicTo(-3.5, 20.8, -6.5, 21.5, -7.2, 25);
    fringe.closeSubpath();
    p.setPen(ink_pen(0.45));
    p.setBrush(c.hair.lighter(120));
    p.drawPath(fringe);

    // A small tiara.
    QPainterPath tiara;
    tiara.moveTo(-6, 18.5);
    tiara.lineTo(-6.2, 14.5);
    tiara.lineTo(-3, 16);
    tiara.lineTo(0, 11.5);
    tiara.lineTo(3, 16);
    tiara.lineTo(6.2, 14.5);
    tiara.lineTo(6, 18.5);
    tiara.quadTo(0, 16.8, -6, 18.5);
    tiara.closeSubpath();
    p.setPen(ink_pen(0.45));
    p.setBrush(GOLD);
    p.drawPath(tiara);
    p.setBrush(c.accent);
    p.drawEllipse(QPointF(0, 15.5), 1.1, 1.1);

    // Earrings.
    p.setBrush(WHITE);
    // Earrings hang at x ±7.4, just past the face's half-width of 7.3, at y 31.
    p.drawEllipse(QPointF(-7.4, 31), 0.9, 1.1);
    p.drawEllipse(QPointF(7.4, 31), 0.9, 1.1);
}

void draw_jack_head(QPainter& p, const Palette& c)
{
    // A page-boy cut under the cap.
    QPainterPath hair;
    // Drawn before the face, so only the top and the sides down to about y 31–33 stay visible.
    hair.moveTo(-8.5, 30);
    hair.cubicTo(-10, 22, -7, 16.5, 0, 16.5);
    hair.cubicTo(7, 16.5, 10, 22, 8.5, 30);
    hair.cubicTo(8, 32.5, 6.5, 33, 6, 31);
    hair.lineTo(-6, 31);
    hair.cubicTo(-6.5, 33, -8, 32.5, -8.5, 30);
    hair.closeSubpath();
    p.setPen(ink_pen());
    p.setBrush(c.hair);
    p.drawPath(hair);
    draw_face(p, c);

    QPainterPath fringe;
    fringe.moveTo(-7.3, 25);
    fringe.cubicTo(-7, 20, -3, 18.5, 0, 19);
    fringe.cubicTo(3, 18.5, 7, 20, 7.3, 25);
    fringe.cubicTo(4, 21.7, -4, 21.7, -7.3, 25);
    fringe.closeSubpath();
    p.setPen(ink_pen(0.45));
    p.setBrush(c.hair.lighter(115));
    p.drawPath(fringe);

    // A soft cap set at an angle, with a plume.
    QPainterPath plume;
    // The plume is drawn before the cap, so the cap covers part of its base.
    plume.moveTo(4, 16);
    plume.cubicTo(8.5, 14.5, 11.5, 11.5, 12.5, 8);
    plume.cubicTo(12.8, 12, 10.5, 15.5, 5, 18);
    plume.closeSubpath();
    p.setPen(ink_pen(0.45));
    p.setBrush(WHITE);
    p.drawPath(plume);
    p.setPen(QPen(QColor(0xA0, 0xA0, 0xA8), 0.35));
    p.drawLine(QPointF(6, 16.6), QPointF(12, 10));

    QPainterPath cap;
    cap.moveTo(-10.5, 19.5);
    cap.cubicTo(-11, 13.5, -4, 10.5, 2, 11);
    cap.cubicTo(8, 11.5, 11, 14.5, 10.5, 18);
    cap.cubicTo(4, 16, -4, 16.5, -10.5, 19.5);
    cap.closeSubpath();
    QLinearGradient felt(-10, 11, 10, 19);
    felt.setColorAt(0, c.accent.lighter(130));
    felt.setColorAt(1, c.accent.darker(120));
    p.setPen(ink_pen());
    p.setBrush(felt);
    p.drawPath(cap);
    p.setPen(ink_pen(0.4));
    p.setBrush(GOLD);
    // A gold button at the root of the plume.
    p.drawEllipse(QPointF(5.5, 15.2), 1.1, 1.1);
}

// What each figure holds at its side: a sceptre, a rose, a halberd.
void draw_attribute(QPainter& p, const Palette& c, Rank rank, qreal depth)
{
    // Each attribute stands on x = −21.5, to the left of the centre line on the robe, and ends
    // with a hand at y 60 drawn last, over it.
    const qreal x = -21.5;
    if (rank == Rank::King) {
        p.setPen(ink_pen(0.5));
        p.setBrush(GOLD);
        // The sceptre's shaft runs from y 41 down to the middle line, with the orb at y 38.5 and a
        // cross from y 32 to 36 above it.
        p.drawRect(QRectF(x - 1.0, 41, 2.0, depth - 41));
        p.drawEllipse(QPointF(x, 38.5), 3.0, 3.0);
        p.setBrush(c.accent);
        p.drawEllipse(QPointF(x, 38.5), 1.2, 1.2);
        QPainterPath cross;
        cross.addRect(QRectF(x - 0.5, 32.0, 1.0, 4.0));
        cross.addRect(QRectF(x - 1.7, 33.2, 3.4, 1.0));
        p.setBrush(GOLD);
        p.drawPath(cross);
    } else if (rank == Rank::Queen) {
        p.setPen(QPen(QColor(0x2E, 0x6B, 0x2E), 0.8, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath stem;
        // The stem starts 8 above the middle line, at y 62 when depth is 70, and rises to the
        // bloom at y 41.5.
        stem.moveTo(x + 1, depth - 8);
        stem.cubicTo(x, 55, x - 1, 50, x - 0.5, 44);
        p.drawPath(stem);
        p.setPen(ink_pen(0.4));
        p.setBrush(QColor(0x3E, 0x8A, 0x3A));
        p.drawEllipse(QPointF(x + 2.2, 51), 2.2, 1.0);
        p.drawEllipse(QPointF(x - 2.2, 54), 2.2, 1.0);
        QRadialGradient bloom(QPointF(x - 0.5, 41.5), 4.0);
        bloom.setColorAt(0, QColor(0xF2, 0x6D, 0x7D));
        bloom.setColorAt(1, QColor(0xB0, 0x1E, 0x3A));
        p.setBrush(bloom);
        p.setPen(ink_pen(0.45));
        p.drawEllipse(QPointF(x - 0.5, 41.5), 3.4, 3.0);
        p.setPen(QPen(QColor(0x80, 0x10, 0x28), 0.4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(x - 0.5, 41.3), 1.4, 1.1);
    } else {
        p.setPen(ink_pen(0.5));
        p.setBrush(QColor(0x8B, 0x5A, 0x2B));
        // The halberd's shaft runs from y 20 to the middle line; the blade rises to a point at y
        // 12, the axe head reaches x + 6.5 and a spike points back to x − 4.
        p.drawRect(QRectF(x - 0.8, 20, 1.6, depth - 20));
        QPainterPath blade;
        blade.moveTo(x, 12);
        blade.lineTo(x + 1.5, 20.5);
        blade.lineTo(x + 6.5, 19);
        blade.cubicTo(x + 5, 22, x + 5, 25, x + 6.5, 28);
        blade.lineTo(x + 1, 26);
        blade.lineTo(x - 1, 26);
        blade.lineTo(x - 4, 24);
        blade.lineTo(x - 1.5, 20.5);
        blade.closeSubpath();
        QLinearGradient steel(x - 4, 12, x + 6, 28);
        steel.setColorAt(0, QColor(0xF0, 0xF2, 0xF6));
        steel.setColorAt(1, QColor(0x8E, 0x96, 0xA4));
        p.setBrush(steel);
        p.drawPath(blade);
    }
    // The hand that holds it.
    p.setPen(ink_pen(0.45));
    p.setBrush(SKIN);
    p.drawEllipse(QPointF(x + 0.3, 60), 2.8, 2.3);
}

void draw_half(QPainter& p, Suit suit, Rank rank, qreal depth)
{
    // Order sets overlap: the collar covers the robe's neckline, the head covers the collar's top,
    // and the attribute with its hand comes last. Any rank other than king or queen gets the
    // jack's head.
    const Palette c = palette_for(suit);
    draw_robe(p, c, depth, rank);
    draw_collar(p, c, rank);
    switch (rank) {
    case Rank::King: draw_king_head(p, c); break;
    case Rank::Queen: draw_queen_head(p, c); break;
    default: draw_jack_head(p, c); break;
    }
    draw_attribute(p, c, rank, depth);
}

} // namespace

void draw_court_figure(QPainter& painter, QSizeF size, Suit suit, Rank rank)
{
    const qreal centre_x = size.width() / 2.0;
    const qreal middle = size.height() / 2.0;
    // For a 102 × 157 face the frame is 62 × 140 at (20, 8.5), the middle is at 78.5 and depth is
    // 70.
    const QRectF frame(FRAME_LEFT, FRAME_TOP, size.width() - 2 * FRAME_LEFT,
                       size.height() - 2 * FRAME_TOP);
    const qreal depth = middle - FRAME_TOP;

    // A pale ground inside the frame sets the figure off from the card.
    QLinearGradient ground(frame.topLeft(), frame.bottomLeft());
    ground.setColorAt(0.0, QColor(0xFB, 0xF4, 0xDF));
    ground.setColorAt(0.5, QColor(0xF3, 0xE6, 0xC2));
    ground.setColorAt(1.0, QColor(0xFB, 0xF4, 0xDF));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ground);
    painter.drawRect(frame);

    for (int half = 0; half < 2; ++half) {
        painter.save();
        // The second pass turns the whole card 180° about its centre, so the clip and drawing
        // below, written for the top half, land upside down in the bottom half.
        if (half == 1) {
            painter.translate(size.width(), size.height());
            painter.rotate(180);
        }
        // The clip is set in card coordinates before the origin moves and covers one half of the
        // frame; it cuts off the scaled bust wherever it would spill past the frame, such as the
        // robe's sides at x ±34.1, or across the middle.
        painter.setClipRect(QRectF(frame.left(), frame.top(), frame.width(), depth));
        painter.translate(centre_x, FRAME_TOP);
        // The bust is drawn a little larger than its sketch, grown from the
        // card's middle, so the head fills the part of the card the game shows.
        painter.save();
        // Scaling about (0, depth) keeps the robe's bottom edge on the middle line while
        // everything above grows upward: with depth 70 the crown's top at y 8.5 moves to 70 − 1.1
        // × 61.5 ≈ 2.35.
        painter.translate(0, depth);
        painter.scale(BUST_SCALE, BUST_SCALE);
        painter.translate(0, -depth);
        draw_half(painter, suit, rank, depth);
        painter.restore();
        // Drawn after the inner restore, so the suit symbol is not enlarged, though it is still
        // inside the clip.
        draw_suit(painter, suit, QPointF(24.0, 8.0), 9.0);
        painter.restore();
    }

    // Both halves' saved states have been restored, so the divider and the frame lines are drawn
    // unclipped over both figures, with the gold rule 1.2 inside the ink frame.
    painter.setPen(QPen(INK, 0.5));
    painter.drawLine(QPointF(frame.left(), middle), QPointF(frame.right(), middle));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(INK, 0.7));
    painter.drawRect(frame);
    painter.setPen(QPen(GOLD, 0.5));
    painter.drawRect(frame.adjusted(1.2, 1.2, -1.2, -1.2));
}

} // namespace pictures
