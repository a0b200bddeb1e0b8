#pragma once

#include <QString>

namespace pictures {

// Writes the program icon, one smiling face, into `dir`: tavlo-<size>.png at
// every size the icon is drawn at (the 32 px one in a 16-colour palette, the
// others in full colour), and tavlo.svg.
void write_icon(const QString& dir);

} // namespace pictures
