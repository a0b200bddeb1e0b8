#pragma once

#include <QFont>

// The table's font: "MS Sans Serif" 8.25 pt where it is installed, otherwise a
// sans-serif face with Cyrillic at the same size and weight.
QFont table_font(bool bold = false);
