#pragma once

#include <QString>

namespace pictures {

// Writes tavlo.png (32 x 32, 16-colour palette) and tavlo.svg, the same
// smiling face, into `dir`.
void writeIcon(const QString &dir);

} // namespace pictures
