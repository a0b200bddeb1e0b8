/*
 * Registers three DejaVu bold font files from a fixed system directory with Qt's application font
 * database and keeps one configured QFont per Typeface in a map; text_outline then turns text into
 * a path at a fixed 256-pixel size and scales it to the size asked for. load_font_files must run
 * before any call to text_outline, which otherwise throws std::logic_error; a file that will not
 * load throws std::runtime_error naming the package to install.
 */
#include "picture_generator/font_files.h"

#include <QFont>
#include <QFontDatabase>
#include <QMap>
#include <QTransform>

#include <stdexcept>

namespace pictures {
namespace {

// The package name is used only in the error message when its file cannot be loaded.
struct FontFile {
    Typeface typeface;
    const char* file_name;
    const char* package;
};

// DejaVuSansCondensed-Bold comes from fonts-dejavu-extra, the others from
// fonts-dejavu-core.
constexpr FontFile FONT_FILES[] = {
    {Typeface::SansBold, "DejaVuSans-Bold.ttf", "fonts-dejavu-core"},
    {Typeface::SansCondensedBold, "DejaVuSansCondensed-Bold.ttf", "fonts-dejavu-extra"},
    {Typeface::SerifBold, "DejaVuSerif-Bold.ttf", "fonts-dejavu-core"},
};

constexpr const char* FONT_DIR = "/usr/share/fonts/truetype/dejavu/";

// Outlines are taken at this size and scaled, so every size has the same shape.
constexpr int OUTLINE_SIZE = 256;

// A function-local static filled by load_font_files; calling it a second time replaces each entry.
QMap<Typeface, QFont>& loaded_fonts()
{
    static QMap<Typeface, QFont> fonts;
    return fonts;
}

} // namespace

void load_font_files()
{
    for (const FontFile& file : FONT_FILES) {
        const QString path = QString::fromLatin1(FONT_DIR) + QString::fromLatin1(file.file_name);
        const int id = QFontDatabase::addApplicationFont(path);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        // A failed add gives a negative id, and either that or an empty family list stops the run.
        if (id < 0 || families.isEmpty())
            throw std::runtime_error(QStringLiteral("cannot load %1 (install %2)")
                                         .arg(path, QString::fromLatin1(file.package))
                                         .toStdString());
        QFont font(families.first());
        // The Bold style is asked for only when the family lists one; otherwise the style name
        // stays empty.
        font.setStyleName(QFontDatabase::styles(families.first()).contains(QStringLiteral("Bold"))
                              ? QStringLiteral("Bold")
                              : QString());
        font.setPixelSize(OUTLINE_SIZE);
        // No hinting and no font merging keep the outline to the file's own glyphs, neither fitted
        // to a pixel grid at 256 pixels nor filled in from another font.
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
        loaded_fonts().insert(file.typeface, font);
    }
}

QPainterPath text_outline(Typeface typeface, qreal pixel_size, const QString& text)
{
    const auto it = loaded_fonts().constFind(typeface);
    if (it == loaded_fonts().constEnd())
        throw std::logic_error("text_outline called before load_font_files");
    QPainterPath path;
    path.addText(QPointF(0, 0), *it, text);
    // The text's baseline starts at (0, 0); for example, a pixel_size of 16.5 scales the outline
    // by 16.5 / 256 ≈ 0.064.
    const qreal scale = pixel_size / OUTLINE_SIZE;
    return QTransform::fromScale(scale, scale).map(path);
}

} // namespace pictures
