#include "toolkit/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// The first installed face of these, by its own name. Liberation Sans keeps
// Arial's metrics, the closest free match to MS Sans Serif's widths, and has
// Cyrillic; DejaVu Sans is the last resort. Naming only a face that is there
// spares every new font a fontconfig alias lookup and a sort of all fonts for
// the faces that are not.
QStringList table_families()
{
    const QStringList wanted = {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("DejaVu Sans")};
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : wanted)
        if (installed.contains(family))
            return {family};
    return wanted;
}

} // namespace

QFont table_font(bool bold)
{
    static const QStringList families = table_families();
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}
