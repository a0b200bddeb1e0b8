#pragma once

#include <QIcon>

// The game's icon at every size it is drawn at up to 128 px, for title bars,
// taskbars and window switchers. A file is read only when its size is first
// asked for.
QIcon window_icon();
