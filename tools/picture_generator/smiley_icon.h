#pragma once

#include <QString>

namespace pictures {

// Writes the program icon, one smiling face, into `dir`: tavlo.png (32 x 32,
// 16-colour palette), tavlo-<size>.png in full colour for the other sizes of
// the hicolor theme, and tavlo.svg.
void writeIcon(const QString &dir);

} // namespace pictures
