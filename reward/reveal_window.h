#pragma once

#include "toolkit/image_view.h"

#include <QWidget>

// The frameless reward window: one picture, `telka`, 360 twips in from its left
// edge, cut off below by the window's height. Only its size ever changes.
class RevealWindow : public QWidget
{
    Q_OBJECT

public:
    RevealWindow();

    ImageView telka;

protected:
    void closeEvent(QCloseEvent* event) override;
};
