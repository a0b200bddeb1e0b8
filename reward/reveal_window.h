#pragma once

#include "toolkit/image_view.h"

#include <QWidget>

// The frameless reward window: one picture, `telka`, 360 twips in from its left
// edge, cut off below by the window's height. Only its size ever changes;
// the program places it beside its main window.
class RevealWindow : public QWidget
{
    Q_OBJECT

public:
    // Its size by the design, before the first deal: outer size, in twips.
    static constexpr float DESIGN_WIDTH = 4695;
    static constexpr float DESIGN_HEIGHT = 510;

    RevealWindow();

    ImageView telka;

protected:
    void closeEvent(QCloseEvent* event) override;
};
