#pragma once

#include <QString>

namespace pictures {

// Writes girl0.jpg ... girl10.jpg, the pictures a won game uncovers, and
// their @2x partners into `dir`.
void writeRewardPictures(const QString &dir);

} // namespace pictures
