#include "picture_generator/smiley_icon.h"

namespace pictures {

void writeIcon(const QString &) {}

} // namespace pictures
