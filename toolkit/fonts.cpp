#include "toolkit/fonts.h"

#include <QStringList>

QFont table_font(bool bold)
{
    QFont font;
    // Liberation Sans keeps Arial's metrics, the closest free match to MS Sans
    // Serif's widths, and has Cyrillic; DejaVu Sans is the last resort.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}
