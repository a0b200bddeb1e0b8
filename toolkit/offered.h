#pragma once

class QWidget;

// Shows a control and lets it be used, or hides it and stops it being used,
// together. A hidden control takes no mouse click or key, but Qt's
// accessibility "press" action asks only whether a button is enabled: any
// accessibility client could press a hidden button that stayed enabled.
void set_offered(QWidget& control, bool offered);
