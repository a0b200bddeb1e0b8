#pragma once

class QWidget;

// Tells screen readers on Linux that a widget has become visible or hidden.
// Qt's bridge reports only "showing" when a widget shows; a screen reader
// that first met the widget hidden keeps it invisible in its cache, and
// Orca's flat review then passes over it. Does nothing where there is no
// accessibility bus.
void report_visibility(QWidget& widget, bool visible);
