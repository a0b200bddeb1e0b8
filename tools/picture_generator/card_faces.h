#pragma once

#include <QString>

namespace pictures {

// Writes the 36 faces, <suit><rank>.jpg and <suit><rank>@2x.jpg, into `dir`.
void write_card_faces(const QString& dir);

} // namespace pictures
