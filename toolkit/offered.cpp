#include "toolkit/offered.h"

#include <QWidget>

void set_offered(QWidget& control, bool offered)
{
    // Enabled before it shows and disabled once hidden: the control never
    // shows disabled, and the keyboard focus has left it by the time it is.
    if (offered) {
        control.setEnabled(true);
        control.show();
    } else {
        control.hide();
        control.setEnabled(false);
    }
}
