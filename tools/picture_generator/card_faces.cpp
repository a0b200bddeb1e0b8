/*
 * Renders each card face by painting the blank card, a body chosen by rank and the two corner
 * indices onto a supersampled canvas, reducing it to the face's pixel size, and saving it as a
 * JPEG for every pixel scale.
 */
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

// Six to ten get pips, jack to king a court figure, the ace its emblem; every part is given the
// unscaled face size.
QImage draw_face(Suit suit, Rank rank, int scale)
{
    const QSize size = face_size(suit, rank);
    SupersampledCanvas canvas(size, scale, SUPERSAMPLING, table_color());
    QPainter painter;
    canvas.begin(painter);
    draw_card_blank(painter, size);
    switch (rank) {
    case Rank::Jack:
    case Rank::Queen:
    case Rank::King:
        draw_court_figure(painter, size, suit, rank);
        break;
    case Rank::Ace:
        draw_ace_emblem(painter, size, suit);
        break;
    default:
        draw_pips(painter, size, suit, rank);
        break;
    }
    draw_corner_indices(painter, size, suit, rank);
    // Painting is ended before the canvas is reduced, so the image read back holds every stroke.
    painter.end();
    return canvas.downsampled();
}

} // namespace

void write_card_faces(const QString& dir)
{
    for (const PixelScale& scale : PIXEL_SCALES) {
        for (Rank rank : RANKS) {
            for (Suit suit : SUITS) {
                const QString path = QDir(dir).filePath(jpeg_name(face_name(suit, rank), scale));
                // The resolution stored in the file follows the scale: 96 dots per inch at scale
                // 1, 192 at a scale of 2.
                write_jfif(draw_face(suit, rank, scale.scale), FACE_DPI * scale.scale, path);
            }
        }
    }
}

} // namespace pictures
