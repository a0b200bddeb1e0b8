#include "picture_generator/reward_pictures.h"

#include "picture_generator/jfif_file.h"
#include "picture_generator/pixel_scales.h"
#include "picture_generator/scenes/scenes.h"
#include "picture_generator/supersampled_canvas.h"

#include <QDir>

namespace pictures {
namespace {

using Scene = void (*)(QPainter &, QSizeF);

struct RewardPicture {
    QSize size;
    int dotsPerInch;
    Scene scene;
};

// Sizes and densities are the game's; the first and the seventh picture are
// the same drawing.
const RewardPicture kPictures[] = {
    {{206, 420}, 200, paintMountainLake},
    {{283, 420}, 96, paintLighthouseSunset},
    {{241, 420}, 96, paintTownAtDusk},
    {{240, 420}, 96, paintMistyForest},
    {{293, 413}, 96, paintDesertNight},
    {{247, 420}, 72, paintPoppyField},
    {{206, 420}, 200, paintMountainLake},
    {{258, 420}, 96, paintSailingBoat},
    {{362, 410}, 72, paintWinterAurora},
    {{262, 420}, 96, paintBalloonValley},
    {{239, 420}, 96, paintAutumnWindmill},
};

constexpr int kSupersampling = 2;

} // namespace

void writeRewardPictures(const QString &dir)
{
    for (const PixelScale &scale : kPixelScales) {
        int index = 0;
        for (const RewardPicture &picture : kPictures) {
            SupersampledCanvas canvas(picture.size, scale.scale, kSupersampling, Qt::black);
            QPainter painter;
            canvas.begin(painter);
            picture.scene(painter, QSizeF(picture.size));
            painter.end();
            writeJfif(canvas.downsampled(), picture.dotsPerInch * scale.scale,
                      QDir(dir).filePath(jpegName(QStringLiteral("girl%1").arg(index++), scale)));
        }
    }
}

} // namespace pictures
