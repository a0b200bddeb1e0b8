/*
 * Renders every reward picture at every pixel scale and saves each as a JPEG file. PICTURES pairs
 * a scene function with a density, and its index also picks the picture's size from
 * REWARD_PICTURE_PIXELS and its file name "girl<index>". Each scene paints onto a supersampled
 * canvas. The canvas is then downsampled and written with the density multiplied by the scale.
 */
#include "picture_generator/reward_pictures.h"

#include "picture_generator/jfif_file.h"
#include "picture_generator/pixel_scales.h"
#include "picture_generator/scenes/scenes.h"
#include "picture_generator/supersampled_canvas.h"

#include "reward_picture_sizes.h"

#include <QDir>

#include <iterator>

namespace pictures {
namespace {

using Scene = void (*)(QPainter&, QSizeF);

struct RewardPicture {
    int dots_per_inch;
    Scene scene;
};

// By index, drawn at the game's sizes (REWARD_PICTURE_PIXELS); the densities
// are the game's too. The first and the seventh picture are the same drawing.
const RewardPicture PICTURES[] = {
    {200, paint_mountain_lake},
    {96, paint_lighthouse_sunset},
    {96, paint_town_at_dusk},
    {96, paint_misty_forest},
    {96, paint_desert_night},
    {72, paint_poppy_field},
    {200, paint_mountain_lake},
    {96, paint_sailing_boat},
    {72, paint_winter_aurora},
    {96, paint_balloon_valley},
    {96, paint_autumn_windmill},
};
// The loop reads both arrays with the same index, so this keeps that index in range for both.
static_assert(std::size(PICTURES) == REWARD_PICTURE_PIXELS.size(), "one drawing for every reward picture");

constexpr int SUPERSAMPLING = 2;

} // namespace

void write_reward_pictures(const QString& dir)
{
    for (const PixelScale& scale : PIXEL_SCALES) {
        for (std::size_t index = 0; index < std::size(PICTURES); ++index) {
            const RewardPicture& picture = PICTURES[index];
            const QSize size = REWARD_PICTURE_PIXELS[index];
            // The scene is handed the unscaled size; the pixel scale and the 2x supersampling are
            // given only to the canvas.
            SupersampledCanvas canvas(size, scale.scale, SUPERSAMPLING, Qt::black);
            QPainter painter;
            canvas.begin(painter);
            picture.scene(painter, QSizeF(size));
            // The painter is ended before the canvas image is read for downsampling.
            painter.end();
            // The density follows the scale, so a 96-dpi picture at scale 2 is tagged 192.
            write_jfif(canvas.downsampled(), picture.dots_per_inch * scale.scale,
                       QDir(dir).filePath(jpeg_name(QStringLiteral("girl%1").arg(index), scale)));
        }
    }
}

} // namespace pictures
