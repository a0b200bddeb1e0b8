#pragma once

#include <QStringList>

class QAccessibleInterface;

// Every text the accessibility tree offers about one node, through every
// interface it has: its texts of every kind, object name, value, text,
// image description and actions. A screen reader can reach no other.
QStringList every_text_of(QAccessibleInterface* node);
