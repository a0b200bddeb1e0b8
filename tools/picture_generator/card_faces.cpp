#include "picture_generator/card_faces.h"

#include "picture_generator/ace_emblem.h"
#include "picture_generator/card_blank.h"
#include "picture_generator/card_deck.h"
#include "picture_generator/corner_index.h"
#include "picture_generator/court_figure.h"
#include "picture_generator/jfif_file.h"
#include "picture_generator/pip_layout.h"
#include "picture_generator/pixel_scales.h"
#include "picture_generator/supersampled_canvas.h"

#include <QDir>

namespace pictures {
namespace {

constexpr int FACE_DPI = 96;
constexpr int SUPERSAMPLING = 4;

QImage drawFace(Suit suit, Rank rank, int scale)
{
    const QSize size = faceSize(suit, rank);
    SupersampledCanvas canvas(size, scale, SUPERSAMPLING, tableColor());
    QPainter painter;
    canvas.begin(painter);
    drawCardBlank(painter, size);
    switch (rank) {
    case Rank::Jack:
    case Rank::Queen:
    case Rank::King:
        drawCourtFigure(painter, size, suit, rank);
        break;
    case Rank::Ace:
        drawAceEmblem(painter, size, suit);
        break;
    default:
        drawPips(painter, size, suit, rank);
        break;
    }
    drawCornerIndices(painter, size, suit, rank);
    painter.end();
    return canvas.downsampled();
}

} // namespace

void writeCardFaces(const QString &dir)
{
    for (const PixelScale &scale : PIXEL_SCALES) {
        for (Rank rank : RANKS) {
            for (Suit suit : SUITS) {
                const QString path = QDir(dir).filePath(jpegName(faceName(suit, rank), scale));
                writeJfif(drawFace(suit, rank, scale.scale), FACE_DPI * scale.scale, path);
            }
        }
    }
}

} // namespace pictures
