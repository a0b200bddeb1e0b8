/*
 * Checks the families in order against one read of the installed list; the first one found wins.
 */
#include "toolkit/fonts.h"

#include <QFontDatabase>

QStringList first_installed_family(const QStringList& families)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : families)
        if (installed.contains(family))
            return {family};
    return families;
}
