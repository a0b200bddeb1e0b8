#pragma once

#include <QString>

namespace pictures {

// Writes girl0.jpg ... girl10.jpg, the pictures a won game uncovers, and
// their @2x partners into `dir`.
void write_reward_pictures(const QString& dir);

} // namespace pictures
